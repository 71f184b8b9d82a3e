#pragma once

#include "engine/ui/pointer.h"

namespace duskrun {

/// A check box, which a click turns on or off. Below a `ToggleGroup` it is a radio button instead.
class Toggle : public Component, public PressHandler {
public:
    /// Active exactly while the toggle is on.
    Ref<Node> checkMark;
    Event<bool> valueChanged;

    bool IsOn() const { return on_; }
    /// Raises `valueChanged` if this is a change.
    void SetOn(bool on);

    void OnPointerClick(const Pointer&) override;

protected:
    void OnStart() override { SetOn(on_); }

private:
    bool on_ = false;
};

/// Of the toggles below it, turning one on turns the others off, and a click never turns one off.
class ToggleGroup : public Component {};

}  // namespace duskrun
