/*
 * Plays clips through OpenAL, with a source for each voice and a buffer for each address. Start
 * fetches the buffer, finds room among the voices and hands out an id, by which Adjust, Stop and
 * Position look the voice up again. A voice that ends by itself stays in the table until MakeRoom
 * sweeps it out at a later Start. Current answers a device only once its context is open.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"

namespace duskrun {
namespace {

constexpr std::size_t kMaxVoices = 64;

AudioDevice* current = nullptr;
// Shared by successive devices, so an id kept from an earlier one finds nothing in the next.
AudioDevice::VoiceId lastVoiceId = 0;

void Apply(ALuint source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
}

bool HasEnded(ALuint source) {
    // Stopped is the preset, so a source that cannot be queried counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace

AudioDevice::AudioDevice(AudioOutput output) : output_(output) {
    if (current) throw std::logic_error("There is a sound device already");
    if (Open()) {
        current = this;
    } else {
        Close();
        LogWarning("No sound device could be opened; the game runs silent.");
    }
}

AudioDevice::~AudioDevice() { Close(); }

AudioDevice* AudioDevice::Current() { return current; }

bool AudioDevice::Open() {
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (output_ == AudioOutput::Loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioClip::kSampleRate});
        device_ = alcLoopbackOpenDeviceSOFT(nullptr);
    } else {
        device_ = alcOpenDevice(nullptr);
    }
    // OpenAL reads the list up to a 0.
    attributes.push_back(0);
    if (device_) context_ = alcCreateContext(device_, attributes.data());
    return context_ && alcMakeContextCurrent(context_);
}

void AudioDevice::Close() {
    if (current == this) current = nullptr;
    while (!voices_.empty()) Stop(voices_.begin()->first);
    // OpenAL refuses to delete a buffer that a source still uses, so the voices go first. Both
    // need the context, which goes after them.
    for (const auto& [address, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    buffers_.clear();
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
}

std::vector<float> AudioDevice::Listen(float seconds) {
    if (output_ != AudioOutput::Loopback || !device_) throw std::logic_error("Only a loopback device can be heard");
    // Half a second is 22050 samples of each channel, and so 44100 floats.
    const auto samples = static_cast<ALCsizei>(std::lround(seconds * AudioClip::kSampleRate));
    std::vector<float> mix(static_cast<std::size_t>(samples) * AudioClip::kChannels);
    alcRenderSamplesSOFT(device_, mix.data(), samples);
    return mix;
}

AudioDevice::VoiceId AudioDevice::Start(AudioClip clip, int firstSample, const VoiceSettings& settings) {
    // This comes before the call of Samples: a first decode also records the length, which saves
    // reading the file twice.
    const ALuint buffer = BufferOf(clip);
    // The range is checked before MakeRoom, so that a sound with nothing left to play pushes no
    // voice out.
    if (firstSample >= clip.Samples() || !MakeRoom(settings.priority)) return 0;

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // left to left and right to right, at full level
    alSourcei(source, AL_SAMPLE_OFFSET, firstSample);
    Apply(source, settings);
    alSourcePlay(source);
    voices_[++lastVoiceId] = {source, settings};
    return lastVoiceId;
}

void AudioDevice::Adjust(VoiceId id, const VoiceSettings& settings) {
    const auto found = voices_.find(id);
    // Sources call this at each late update, so unchanged settings should cost no OpenAL calls.
    if (found == voices_.end() || found->second.settings == settings) return;
    found->second.settings = settings;
    Apply(found->second.source, settings);
}

void AudioDevice::Stop(VoiceId id) {
    // An unknown id gives an empty handle and nothing happens. Deleting a source that plays also
    // stops it.
    if (const auto voice = voices_.extract(id)) alDeleteSources(1, &voice.mapped().source);
}

std::optional<int> AudioDevice::Position(VoiceId id) const {
    const auto found = voices_.find(id);
    if (found == voices_.end() || HasEnded(found->second.source)) return std::nullopt;
    ALint sample = 0;
    alGetSourcei(found->second.source, AL_SAMPLE_OFFSET, &sample);
    return sample;
}

unsigned AudioDevice::BufferOf(AudioClip clip) {
    const auto [entry, isNew] = buffers_.try_emplace(clip.Address(), 0);
    if (isNew) {
        const std::vector<std::int16_t> samples = clip.Decode();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), AudioClip::kSampleRate);
    }
    return entry->second;
}

bool AudioDevice::MakeRoom(int priority) {
    for (auto next = voices_.begin(); next != voices_.end();) {
        // Stop erases the entry, so the iterator has to move on first.
        const auto voice = next++;
        if (HasEnded(voice->second.source)) Stop(voice->first);
    }
    if (voices_.size() < kMaxVoices) return true;

    // Strictly less important only: among equals the oldest voice would be the music.
    const auto weakest =
        std::ranges::max_element(voices_, {}, [](const auto& voice) { return voice.second.settings.priority; });
    // Ids rise with each start and max_element returns the first maximum, so this is the oldest of
    // the least important. If its number is 128, a new sound of 128 is dropped, while one of 100
    // takes its place.
    if (weakest->second.settings.priority <= priority) return false;
    Stop(weakest->first);
    return true;
}

}  // namespace duskrun
