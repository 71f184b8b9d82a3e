#pragma once

#include "framework/actions/action_player.h"

namespace duskrun {

/// Plays the players on its child objects one after another, a fixed time apart. Every play is a run of its own.
class QXActionGroup : public QXActionPlayer {
public:
    std::unique_ptr<IAutoPlay> AutoFPlay = std::make_unique<AutoPlays::Yes>();
    /// What it plays by itself.
    QXStateEvent_Simple StateEvent = QXStateEvent_Simple().AddEnter();
    int FirstDelayMSec = 0;
    int EachDelayMSec = 300;

    void Play() { Play(DestroyToken()); }
    void Play(CancelToken token) { Play(StateEvent, FirstDelayMSec, EachDelayMSec, token); }
    void Play(const QXStateEvent_Simple& event, int firstDelayMSec, int eachDelayMSec, CancelToken token) {
        CtPlay(PayloadOf(event), firstDelayMSec, eachDelayMSec, token);
    }
    void Play(StateEventData data) override { Play(std::move(data), DestroyToken()); }
    void Play(StateEventData data, CancelToken token) { CtPlay(std::move(data), FirstDelayMSec, EachDelayMSec, token); }
    void FPlay() override { Play(); }
    std::vector<Task<>> PlayAsE(StateEventData data, CancelToken ct) override {
        return {CtPlay_WaitAll(std::move(data), FirstDelayMSec, EachDelayMSec, ct)};
    }

    using QXActionPlayer::CtPlay;
    /// Ends after the wait that follows the last child.
    Task<> CtPlay(StateEventData data, int firstDelayMSec, int eachDelayMSec, CancelToken token);
    /// Also waits for what the children started.
    Task<> CtPlay_WaitAll(StateEventData data, int firstDelayMSec, int eachDelayMSec, CancelToken token);

    void SetNull_AutoPlay() { AutoFPlay = nullptr; }

    // For tools: an event that is one transition from Any is shown as just its end state.
    static inline bool Static_ShowDetail = false;
    bool ShowDetail() const;
    State StateFirst() const;
    void SetStateFirst(State state);

private:
    void OnEnable() override;
    Task<> VisitChildren(int firstDelayMSec, int eachDelayMSec, CancelToken token,
                         std::function<void(QXActionPlayer&)> visit);
};

}  // namespace duskrun
