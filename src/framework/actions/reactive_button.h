#pragma once

#include "engine/core/reactive.h"
#include "engine/ui/pointer.h"
#include "framework/actions/action_player.h"
#include "framework/actions/reactive_button_policies.h"
#include "framework/actions/state_event_observable.h"

namespace duskrun {

/// The button of the action framework. It turns what the pointer does into transitions of its state table, and plays
/// the `QXAction`s of its object with each batch; their conditions decide what each transition shows.
class QXButton2 : public QXActionPlayer, public HoverHandler, public PressHandler, public DragHandler {
public:
    using KeyedState = StateTable::value_type;

    Reactive<bool> Interactable{true};
    Reactive<bool> IsHover{false};
    Reactive<State> ClickState{State::Default};
    QXStateEvent_Observable StateEvent;

    std::shared_ptr<QXButtons2::IBackToIdle> Ev_BackToIdle_Setting = std::make_shared<QXButtons2::OnNonHover>();
    QXButtons2::Policy Ev_Interactable = QXButtons2::ResetWhenFalse;
    QXButtons2::Policy Ev_AppPause = QXButtons2::ResetWhenFalse;

    Event<> onClick;
    Event<> onBackToIdle;

    QXButton2();

    bool Inited() const { return StateEvent.HasInited; }
    void SetInit();
    void SetBackToIdle(std::shared_ptr<QXButtons2::IBackToIdle> policy);

    // These emit one batch each. Before the button has started, they wait until it has.

    void Enter(bool interactable);
    void Exit(bool SendInteractableEvent = true);
    Task<> InvokeAndSetInteractable(std::optional<KeyedState> NewState, bool interactable, bool SendInteractableEvent);
    using QXActionPlayer::Play;
    void Play(std::string Key, State Value) { Emit({{std::move(Key), std::move(Value)}}); }
    void Play(StateTable States) { Emit(std::move(States)); }

    void OnPointerEnter(const Pointer&) override { SetHover(true); }
    void OnPointerExit(const Pointer&) override { SetHover(false); }
    void OnPointerDown(const Pointer&) override { SetClickState(State::Down); }
    void OnPointerUp(const Pointer&) override;
    void OnBeginDrag(const Pointer&) override { SetClickState(State::Cancel); }

private:
    void OnCreate() override;
    void OnStart() override { SetInit(); }

    void SetHover(bool hover);
    void SetClickState(const State& state);
    Wait UntilInited();
    Task<> Emit(StateTable states);

    std::shared_ptr<QXButtons2::IBackToIdle> Ev_BackToIdle;
};

}  // namespace duskrun
