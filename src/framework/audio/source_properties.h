#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "framework/audio/random_pitch.h"

namespace duskrun {

class AudioSource;

/// Which of a group's two pools a play takes its channel from.
enum class PoolMode { NA, Play, PlayOneShot };

/// What one play sets differently from its group's origin source.
struct IAudioSourceProperties {
    static constexpr float DEFAULT_VOLUME = 0.7f;

    duskrun::PoolMode PoolMode = PoolMode::NA;
    bool UsePriority = false;
    /// 0 is the most important, 256 the least.
    int Priority = 128;
    bool UseVolume = false;
    float Volume = DEFAULT_VOLUME;
    bool UsePitch = false;
    std::shared_ptr<const IRandomPitch> RandomPitch = std::make_shared<Pitches::Range>();

    bool UsingVolume() const { return UseVolume; }
    /// A fresh draw at every call; 1 without a generator.
    float Pitch() const { return RandomPitch ? RandomPitch->Pitch() : 1; }
    bool IsUsingAny() const { return UsePriority || UseVolume || UsePitch; }

    /// Sets the target's priority, pitch and volume; what is not overridden comes from `origin`.
    void Apply(AudioSource& target, const AudioSource& origin) const;
    void Apply(AudioSource& target, const AudioSource& origin, AudioClip clip) const;

    /// Whether one-shots with these properties can share a channel.
    static bool IsSame(const std::optional<IAudioSourceProperties>& a, const std::optional<IAudioSourceProperties>& b);
};

}  // namespace duskrun
