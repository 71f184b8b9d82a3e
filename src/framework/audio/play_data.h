#pragma once

#include <memory>

#include "framework/audio/selectors.h"
#include "framework/audio/source_properties.h"

namespace duskrun {

class IFadeMode;

/// A designer's description of how a clip is played.
struct IPlayData {
    virtual ~IPlayData() = default;
    virtual void Play(AudioClip clip) const = 0;
};

/// A play on one channel of a mixer group: by default the first channel of the music.
struct PooledPlayData : IPlayData, IAudioSourceProperties {
    std::shared_ptr<const IAutoAudioSourceSelector> AutoAudioSource = std::make_shared<AutoAudioSourceSelectors::BGM>();
    std::shared_ptr<const IAudioSourceSelector> AudioSource = std::make_shared<AudioSourceSelectors::BGM>();

    explicit PooledPlayData(duskrun::PoolMode mode) { PoolMode = mode; }
};

/// A plain, delayed or faded play. Without a clip it silences its channel.
struct PlayData final : PooledPlayData {
    bool UseDelay = false;
    float Delay = 0;
    bool UseCoolTime = false;
    float CoolTime = 0;
    std::shared_ptr<const IFadeMode> FadeMode;

    PlayData() : PooledPlayData(PoolMode::Play) {}
    void Play(AudioClip clip) const override;
};

/// A play that starts at a moment of the audio clock.
struct PlayScheduledData final : PooledPlayData {
    double ScheduledTime = 0;

    PlayScheduledData() : PooledPlayData(PoolMode::Play) {}
    void Play(AudioClip clip) const override;
};

/// An effect, layered over whatever its channel plays.
struct PlayOneShotData final : PooledPlayData {
    bool UseCoolTime = true;
    float CoolTime = 0.03f;

    PlayOneShotData();
    void Play(AudioClip clip) const override;
};

/// A one-off play outside every group and pool.
struct PlayClipAtPointData final : IPlayData {
    Vec2 WorldPosition{0, 0};
    float volume = 0;

    void Play(AudioClip clip) const override;
};

}  // namespace duskrun
