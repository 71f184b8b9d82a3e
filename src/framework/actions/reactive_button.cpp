/*
 * Turns pointer input and calls from code into keyed states on one `StateEvent`, whose
 * publications the button then plays. `Interactable`, `IsHover` and `ClickState` each have a
 * subscriber that passes changes on, hover and click only while the button is interactable.
 * `SetInit` sends the starting states once; `Enter`, `Exit` and `Emit` wait for `Inited()` and
 * then send their states as one batch.
 */
#include "framework/actions/reactive_button.h"

#include "engine/platform/app_lifecycle.h"

namespace duskrun {
namespace {

constexpr const char* kInteractableKey = "Interactable";
constexpr const char* kHoverKey = "IsHover";
constexpr const char* kClickKey = "ClickState";
constexpr const char* kPresenceKey = "Enter/Exit";

}  // namespace

QXButton2::QXButton2() {
    // First of all subscribers: one that emits in turn, as a radio group does, replaces the batch's transitions.
    StateEvent.Subscribe([this](QXStateEvent_Observable::Publication table) { Play(StateEventData{this, table}); });
}

void QXButton2::OnCreate() {
    // A policy set before creation is kept; otherwise the one from the setting is registered.
    if (!Ev_BackToIdle) SetBackToIdle(Ev_BackToIdle_Setting);
    Interactable.Subscribe(this, [this](bool interactable) {
        if (Ev_Interactable) Ev_Interactable(*this, interactable);
        StateEvent.TryOnNext(kInteractableKey, State::ToInteractableOrNon(interactable));
    });
    IsHover.Subscribe(this, [this](bool hover) {
        if (Interactable.Get()) StateEvent.TryOnNext(kHoverKey, State::ToHoverOrNon(hover));
    });
    ClickState.Subscribe(this, [this](const State& state) {
        if (Interactable.Get()) StateEvent.TryOnNext(kClickKey, state);
    });
    ClickState.Subscribe(this, [this](const State& state) {
        if (state == State::Click) onClick.Raise();
    });

    auto& app = World::Get<AppLifecycle>();
    app.focusChanged.Add(this, [this](bool focused) {
        if (!focused) SetHover(false);
    });
    app.pauseChanged.Add(this, [this](bool paused) {
        if (Interactable.Get() && Ev_AppPause) Ev_AppPause(*this, paused);
    });
}

void QXButton2::SetInit() {
    if (Inited()) return;
    StateEvent.InitAndOpen()
        .Join(kInteractableKey, State::ToInteractableOrNon(Interactable.Get()))
        .Join(kHoverKey, State::ToHoverOrNon(IsHover.Get()))
        .Join(kClickKey, ClickState.Get())
        .Close();
}

void QXButton2::SetBackToIdle(std::shared_ptr<QXButtons2::IBackToIdle> policy) {
    // The old policy is disposed of before the new one registers; null leaves the button without
    // any.
    if (Ev_BackToIdle) Ev_BackToIdle->Dispose();
    Ev_BackToIdle = std::move(policy);
    if (Ev_BackToIdle) Ev_BackToIdle->RegisterInvoke(*this, onBackToIdle);
}

void QXButton2::Enter(bool interactable) {
    InvokeAndSetInteractable(KeyedState{kPresenceKey, State::Enter}, interactable, true);
}

void QXButton2::Exit(bool SendInteractableEvent) {
    // Leaving turns interaction off either way; the flag decides whether the batch carries that
    // state.
    InvokeAndSetInteractable(KeyedState{kPresenceKey, State::Exit}, false, SendInteractableEvent);
}

Task<> QXButton2::InvokeAndSetInteractable(std::optional<KeyedState> NewState, bool interactable,
                                           bool SendInteractableEvent) {
    co_await UntilInited();
    // Opened before `Interactable` changes, because that change also reaches the subscriber in
    // `OnCreate`, which publishes to the same `StateEvent`.
    auto batch = StateEvent.Open();
    Interactable.Set(interactable);
    if (SendInteractableEvent) batch.Join(kInteractableKey, State::ToInteractableOrNon(interactable));
    if (NewState) batch.Join(NewState->first, NewState->second);
    batch.Close();
}

// Takes the table by value, as it has to last through the wait. It publishes the states without
// setting `Interactable`, `IsHover` or `ClickState` itself.
Task<> QXButton2::Emit(StateTable states) {
    co_await UntilInited();
    auto batch = StateEvent.Open();
    for (const auto& [key, state] : states) batch.Join(key, state);
    batch.Close();
}

Wait QXButton2::UntilInited() {
    return WaitUntil([this] { return Inited(); }, DestroyToken());
}

void QXButton2::OnPointerUp(const Pointer&) {
    // Only a release that finds the button still down is a click. If the button stops being
    // interactable after the press, `SetClickState` ignores the release and no click is raised.
    if (ClickState.Get() == State::Down) SetClickState(State::Click);
}

void QXButton2::SetHover(bool hover) {
    if (Interactable.Get()) IsHover.Set(hover);
}

void QXButton2::SetClickState(const State& state) {
    if (Interactable.Get()) ClickState.Set(state);
}

}  // namespace duskrun
