#pragma once

#include <limits>

#include "engine/core/clock.h"
#include "framework/audio/clip_so.h"
#include "framework/audio/play_data.h"

namespace duskrun::Clips {

/// Says how a sound asset is played.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual void Play(const QXAudio2D_ClipSO& owner) = 0;
    /// Forgets the plays so far.
    virtual void Reset() {}
};

/// Plays whenever it is asked to.
template <class Data>
class DirectPlayer final : public IPlayer {
public:
    Data PlayData;

    void Play(const QXAudio2D_ClipSO& owner) override { PlayData.Play(owner.AudioClip()); }
};

/// Drops the plays that follow another within the play data's cool time.
template <class Data>
class CooledPlayer final : public IPlayer {
public:
    Data PlayData;
    /// The next play must come after this moment of real time. The wall clock would not do: it can be set back.
    double CoolTime = std::numeric_limits<double>::lowest();

    void Play(const QXAudio2D_ClipSO& owner) override {
        const double now = Clock::Current().RealSeconds();
        if (PlayData.UseCoolTime && now <= CoolTime) return;
        PlayData.Play(owner.AudioClip());
        if (PlayData.UseCoolTime && PlayData.CoolTime > 0) CoolTime = now + PlayData.CoolTime;
    }

    void Reset() override { CoolTime = std::numeric_limits<double>::lowest(); }
};

using Play = CooledPlayer<PlayData>;
using PlayOneShot = CooledPlayer<PlayOneShotData>;
using PlayScheduled = DirectPlayer<PlayScheduledData>;
using PlayClipAtPoint = DirectPlayer<PlayClipAtPointData>;

}  // namespace duskrun::Clips
