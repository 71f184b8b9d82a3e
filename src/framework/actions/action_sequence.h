#pragma once

#include "framework/actions/action_player.h"

namespace duskrun {

class QXActionSequence_Tween;

/// Runs the step components of its object in order. A new play cancels the run before it.
class QXActionSequence : public QXActionPlayer {
public:
    /// What it plays by itself.
    QXStateEvent_Simple2 StateEvent;

    QXActionSequence() { StateEvent.AddEnter(); }

    void Play() { Play(PayloadOf(StateEvent)); }
    /// Its own transitions, with these states active.
    void Play(std::vector<State> activeStates);
    void Play(StateTable activeStates);
    void Play(StateEventData data) override { Run(std::move(data)); }

    bool IsPlaying() const { return source_.has_value(); }
    Ref<QXActionSequence_Tween> CurrentTween() const { return currentTween_; }
    /// Cancels the run, and makes ready for the next.
    void Begin();
    void Dispose();

private:
    void OnDestroy() override { Dispose(); }
    Task<> Run(StateEventData data);

    std::optional<CancelSource> source_;
    Ref<QXActionSequence_Tween> currentTween_;
};

/// A step of the `QXActionSequence` on the same object.
class QXActionSequence_Tween : public Component {
public:
    Ref<QXActionSequence> ControlParent;

    virtual Task<> CtPlay(StateEventData data, CancelToken ct) = 0;
    /// For tools: marks the step that is playing.
    Color GetGUIColor() const;
};

class QXActionSequence_Event : public QXActionSequence_Tween {
public:
    duskrun::Event<> Event;

    Task<> CtPlay(StateEventData, CancelToken) override {
        Event.Raise();
        return {};
    }
};

class QXActionSequence_Interval : public QXActionSequence_Tween {
public:
    int DelayMSec = 1000;

    Task<> CtPlay(StateEventData, CancelToken ct) override { co_await Delay(DelayMSec, ct); }
};

/// Plays other players, and waits for them unless told not to.
class QXActionSequence_Play : public QXActionSequence_Tween {
public:
    std::vector<Ref<QXActionPlayer>> Targets;
    ConditionSlot Condition = std::make_shared<C0001_Any>();
    bool NoWait = false;
    /// Sends `StateEvent` in place of the event that the sequence is playing.
    bool OverrideSendState = false;
    QXStateEvent_Simple StateEvent;

    Ref<QXActionPlayer> Target() const { return Targets.empty() ? nullptr : Targets.front(); }
    void SetTarget(Ref<QXActionPlayer> target) { Targets.at(0) = target; }

    Task<> CtPlay(StateEventData data, CancelToken ct) override;
    void Play(const StateEventData& data);
    std::vector<Task<>> PlayAsE(const StateEventData& data, CancelToken ct);

    // For tools.
    Color NoWaitColor() const { return NoWait ? kWarningLabelColor : GetGUIColor(); }
    std::string_view Option() const;
};

}  // namespace duskrun
