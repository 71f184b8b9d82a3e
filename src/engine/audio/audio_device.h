#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace duskrun {

enum class AudioOutput {
    Speakers,
    /// Nothing is played aloud; `AudioDevice::Listen` hands out the mix.
    Loopback,
};

/// How a sound is played at this moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// 0 is the most important, 256 the least.
    int priority = 128;

    bool operator==(const VoiceSettings&) const = default;
};

/// Makes the `AudioSource`s audible for as long as it lives; there is at most one. The sources keep their own time,
/// so without a device the game behaves exactly the same, in silence. A limiter keeps the mix from clipping.
class AudioDevice {
public:
    /// Names one playing sound. Never reused, so the id of a sound that is over is harmless; 0 is none.
    using VoiceId = std::uint64_t;

    /// A device that cannot be opened is logged as a warning, and the game stays silent.
    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The open device; null when the game is silent.
    static AudioDevice* Current();

    /// Loopback only: mixes the next stretch of sound, left and right samples in turn, full scale being 1.
    std::vector<float> Listen(float seconds);

    /// Reads a clip now and not at its first play, which for a tune would take several frames.
    void Preload(AudioClip clip) { BufferOf(clip); }

    /// When all voices are taken, the least important one gives way, or the new sound is dropped.
    VoiceId Start(AudioClip clip, int firstSample, const VoiceSettings& settings);
    void Adjust(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    /// The sample that is being mixed, unless the sound is over.
    std::optional<int> Position(VoiceId id) const;

private:
    struct Voice {
        unsigned source = 0;
        VoiceSettings settings;
    };

    bool Open();
    void Close();
    unsigned BufferOf(AudioClip clip);
    bool MakeRoom(int priority);

    AudioOutput output_;
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::map<std::string, unsigned> buffers_;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace duskrun
