#pragma once

#include "engine/core/event.h"

namespace duskrun {

class QXButton2;

/// The small choices that each `QXButton2` makes for itself.
namespace QXButtons2 {

/// When a clicked button should look idle again. It only raises the hook; the click state stays as it is.
class IBackToIdle {
public:
    virtual ~IBackToIdle() = default;
    virtual void RegisterInvoke(QXButton2& Provider, const Event<>& onBackToIdle) = 0;
    virtual void Dispose() {}
};

class OnHoverChange : public IBackToIdle {
public:
    explicit OnHoverChange(bool hover) : hover_(hover) {}
    void RegisterInvoke(QXButton2& Provider, const Event<>& onBackToIdle) override;
    void Dispose() override;

private:
    bool hover_;
    Ref<QXButton2> button_;
    ListenerId subscription_ = 0;
};

struct OnNonHover final : OnHoverChange {
    OnNonHover() : OnHoverChange(false) {}
};

struct OnHoverAgain final : OnHoverChange {
    OnHoverAgain() : OnHoverChange(true) {}
};

struct Never final : IBackToIdle {
    void RegisterInvoke(QXButton2&, const Event<>&) override {}
};

/// Runs when the button's `Interactable` changes, or when the game is paused or resumed.
using Policy = std::function<void(QXButton2& Provider, bool value)>;

/// The default of both: once the value is false, the button is idle and not hovered.
void ResetWhenFalse(QXButton2& Provider, bool value);

}  // namespace QXButtons2
}  // namespace duskrun
