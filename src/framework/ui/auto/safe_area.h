#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

namespace duskrun {

/// Fits a panel to the part of the screen that no notch covers, at its creation and when asked.
class QXCanvas_SafeArea : public UiComponent {
public:
    /// Shrinks the panel instead of cutting it down, so that its content keeps the room of a whole screen.
    bool expand = true;

    /// Makes `panel` a full-size "[SafeArea]" that fits itself, with an "[UnsafeArea]" behind it if it has none.
    static QXCanvas_SafeArea& AddTo(Node& panel);

    /// Does nothing while the safe area is the one that it last applied.
    void RefreshSafeArea();
    void RequestUpdate() { last_.reset(); }
    /// Anchors the panel to this part of the screen.
    void UpdatePanel(const Rect& rect);

private:
    void OnCreate() override { RefreshSafeArea(); }

    std::optional<Rect> last_;
};

}  // namespace duskrun
