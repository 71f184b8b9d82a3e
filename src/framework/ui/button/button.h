#pragma once

#include <vector>

#include "engine/task/task.h"
#include "engine/ui/pointer.h"
#include "framework/ui/button/button_handler.h"

namespace duskrun {

class QXButtonGroup;

/// What a button does after its `onClick`: it is a toggle, or a radio button.
class QXButton_ExtraFunction : public Component {
public:
    /// The button on the same object.
    QXButton& Button() const;

    virtual bool StopInvokeOnClick() const { return false; }
    virtual void OnClick() = 0;
};

/// A button. It turns pointer events into a state and draws nothing: the handlers beside it make it move, change
/// colour and sound. Its node, or one below it, needs a graphic for the pointer to hit.
class QXButton : public Component, public HoverHandler, public PressHandler, public DragHandler {
public:
    /// What ends the `Click` state: the pointer leaving, entering again, or only the next press.
    enum class EnClickKeep { Lv0_マウスExitで解除, Lv1_再Hoverで解除, Lv2_再Downで解除 };

    EnClickKeep ClickKeep = EnClickKeep::Lv1_再Hoverで解除;
    Event<> onClick;

    /// Whether it can be pressed, which is whether the component is enabled.
    bool interactive() const { return IsEnabled(); }
    void SetInteractive(bool flg) { SetEnabled(flg); }

    ButtonAnimationState CurrentState() const { return currState_; }
    bool IsCurrent(ButtonAnimationState s) const { return s == currState_; }
    /// Its object's own switch.
    bool IsActive() const { return GetNode().IsActiveSelf(); }
    Ref<QXButton_ExtraFunction> ExtraFunction() const { return extraFunction_; }

    /// Finds the handlers and the extra function. Only the first call acts.
    virtual void Init();
    void Init(QXButtonGroup& parentGroup);
    /// While a group is in control, enabling and disabling change no state. Taking control enables the button.
    void SetUnderGroupControl(bool flg);
    /// How long `First` lasts under a group's control, in milliseconds of scaled time.
    void SetFirstDelay(int exDelay) { firstDelay_ = exDelay; }
    virtual void StartEnableAnim();
    virtual void StartDisableAnim();
    virtual void SendEvent_ON_OFF(bool flg);

    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnBeginDrag(const Pointer&) override;
    void OnEndDrag(const Pointer&) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// An appearance before the start waits for it.
    enum class FirstState : std::uint8_t { NA, POST_START, POST_ENABLE };

    void SetState(ButtonAnimationState mew);
    Task<> AsyncSetState(ButtonAnimationState state, int delay);
    void TryCancel();
    bool JoinGroup();

    ButtonAnimationState currState_ = ButtonAnimationState::NotInited;
    ButtonAnimationState prevState_ = ButtonAnimationState::Disable;
    std::vector<Ref<IQXButtonEventHandler>> eventHandler_;
    Ref<QXButton_ExtraFunction> extraFunction_;
    Ref<QXButtonGroup> parentGroup_;
    std::optional<CancelSource> cts_;
    int firstDelay_ = 0;
    FirstState firstAnimState_ = FirstState::NA;
    bool underGroupControl_ = false;
    bool inited_ = false;
};

}  // namespace duskrun
