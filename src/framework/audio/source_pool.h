#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/audio/source_properties.h"

namespace duskrun {

class QXAudio2D_AutoAudioSource;

/// One channel of a pool, and the last play that was started on it.
struct AudioSourceInfo {
    /// The place in the pool; -1 for the group's origin.
    int Index = -1;
    Ref<duskrun::AudioSource> AudioSource;
    std::optional<IAudioSourceProperties> LastProperties;
    /// Seconds of real time.
    double LastPlayTime = std::numeric_limits<double>::lowest();
};

/// A fixed number of channels, each a copy of its group's origin source.
class QXAudio2D_AudioSourcePool {
public:
    int PoolNumber = 12;
    std::vector<AudioSourceInfo> InfoArray;
    Ref<QXAudio2D_AutoAudioSource> Provider;

    /// Makes the channels, on a new object beside the provider's.
    void Init(QXAudio2D_AutoAudioSource& provider, std::string_view name);
    void StopAll();

    static Ref<AudioSource> Duplicate(Node& container, const AudioSource& origin);
};

}  // namespace duskrun
