#pragma once

#include "framework/actions/action.h"

namespace duskrun {

/// Plays state events. Unless a subclass says otherwise, it plays the `QXAction`s of its own object, in order.
class QXActionPlayer : public Component {
public:
    /// Starts a play and returns at once.
    virtual void Play(StateEventData data);
    /// Starts a play and answers a task for each unit of work.
    virtual std::vector<Task<>> PlayAsE(StateEventData data, CancelToken ct);
    /// Ends when every unit has.
    Task<> CtPlay(StateEventData data, CancelToken ct) { return WhenAll(PlayAsE(std::move(data), ct)); }
    /// Plays regardless of conditions.
    virtual void FPlay();

    QXAction& AddAction() { return GetNode().Add<QXAction>(); }

protected:
    /// A payload from this player, with its own copy of the event.
    template <std::derived_from<IQXStateEvent> Kind>
    StateEventData PayloadOf(Kind event) {
        return {this, std::make_shared<Kind>(std::move(event))};
    }
};

inline void AppendTasks(std::vector<Task<>>& tasks, const std::vector<Task<>>& more) {
    tasks.insert(tasks.end(), more.begin(), more.end());
}

/// Decides whether a player plays by itself when it is enabled.
class IAutoPlay {
public:
    virtual ~IAutoPlay() = default;
    virtual bool FPlay_OnEnable(QXActionPlayer& Player) = 0;
    virtual std::string_view Display() const = 0;
};

namespace AutoPlays {

struct No final : IAutoPlay {
    bool FPlay_OnEnable(QXActionPlayer&) override { return false; }
    std::string_view Display() const override { return "No"; }
};

struct Yes final : IAutoPlay {
    bool FPlay_OnEnable(QXActionPlayer&) override { return true; }
    std::string_view Display() const override { return "Yes ( アクティブ時に強制プレイ )"; }
};

class JustOnce final : public IAutoPlay {
public:
    bool FPlay_OnEnable(QXActionPlayer&) override { return !std::exchange(HasPlayedAlready, true); }
    std::string_view Display() const override { return "JustOnce ( 1回だけ強制プレイ )"; }

private:
    bool HasPlayedAlready = false;
};

}  // namespace AutoPlays

/// A bare player. Its forced play is empty, so it plays its actions only when it is handed an event.
class QXActionPlayer_AutoPlay : public QXActionPlayer {
public:
    std::unique_ptr<IAutoPlay> AutoFPlay = std::make_unique<AutoPlays::Yes>();

    void SetNull_AutoPlay() { AutoFPlay = nullptr; }
    void FPlay() override {}
    using QXActionPlayer::Play;
    void Play(StateEventData, CancelToken) {}
    /// For tools; it does nothing.
    void AddTestPlay() {}

private:
    void OnEnable() override {
        if (AutoFPlay && AutoFPlay->FPlay_OnEnable(*this)) FPlay();
    }
};

/// For trying a transition out in tools. Its test does nothing.
class QXAction_EditorTest : public Component {
public:
    QXStateEvent_Simple StateTransition = QXStateEvent_Simple().AddEnter();

    void TestPlay() {}
};

}  // namespace duskrun
