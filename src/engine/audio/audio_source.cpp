/*
 * Keeps the time of each sound by the clock and uses the device just to make it heard. Clips start
 * in StartClip and one-shots in PlayOneShot; both call Advance at once, and OnLateUpdate calls it
 * again to move the sound on and learn whether it is over. A sound that the device turned away
 * therefore still runs to its end, in silence.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/template.h"

namespace duskrun {
namespace {

/// At a pitch of 0 a sound would never end.
constexpr float kLowestPitch = 0.01f;

void Silence(AudioDevice::VoiceId voice) {
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(voice);
}

/// Removes its object when the sound on it is over.
class GoneWhenSilent : public Component {
    void OnUpdate() override {
        // A clip without length leaves no one-shot behind, so its object goes at its next update.
        if (!GetComponent<AudioSource>()->IsPlaying()) GetNode().Destroy();
    }
};

}  // namespace

double AudioSource::AudioTime() { return Clock::Current().RealSeconds(); }

void AudioSource::PlayClipAtPoint(AudioClip clip, Vec2 position, float volume) {
    const Template recipe = [](Node& node) {
        node.SetName("One-off sound");
        node.Add<AudioSource>();
        node.Add<GoneWhenSilent>();
    };
    Instantiate(recipe, nullptr, position).GetComponent<AudioSource>()->PlayOneShot(clip, volume);
}

void AudioSource::SetClip(AudioClip clip) {
    StopClip();
    clip_ = clip;
}

void AudioSource::Play(int firstSample) { StartClip(firstSample, AudioTime()); }

void AudioSource::PlayDelayed(float seconds) { StartClip(0, AudioTime() + seconds); }

void AudioSource::PlayScheduled(double audioTime) { StartClip(0, audioTime); }

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale) {
    if (!clip || !IsEnabled() || !GetNode().IsActive()) return;
    Sound sound{.clip = clip, .volumeScale = volumeScale, .time = AudioTime()};
    if (Advance(sound, false)) oneShots_.push_back(sound);
}

void AudioSource::Stop() {
    StopClip();
    for (const Sound& sound : oneShots_) Silence(sound.voice);
    oneShots_.clear();
}

int AudioSource::TimeSamples() const {
    if (!main_) return 0;
    const int counted = static_cast<int>(main_->sample);
    // The sound card's clock drifts from ours, and a sound handed to another source must not skip.
    const AudioDevice* device = AudioDevice::Current();
    // A voice that is pending, dropped or over has no position, and the count stands in.
    return device ? device->Position(main_->voice).value_or(counted) : counted;
}

void AudioSource::OnLateUpdate() {
    // A sound that is over is only let go: the device may still be playing its last moment.
    if (main_ && !Advance(*main_, loop)) main_.reset();
    for (auto sound = oneShots_.begin(); sound != oneShots_.end();) {
        sound = Advance(*sound, false) ? sound + 1 : oneShots_.erase(sound);
    }
}

void AudioSource::StartClip(int firstSample, double audioTime) {
    StopClip();
    ++playCount_;
    if (!clip_ || !IsEnabled() || !GetNode().IsActive()) return;
    Sound sound{.clip = clip_, .sample = static_cast<double>(std::max(firstSample, 0)), .time = audioTime};
    if (Advance(sound, loop)) main_ = sound;
}

void AudioSource::StopClip() {
    if (main_) Silence(main_->voice);
    main_.reset();
}

bool AudioSource::Advance(Sound& sound, bool looping) const {
    const double now = AudioTime();
    // Not due yet: there is no voice, and the sound is kept as it is.
    if (now < sound.time) return true;

    const VoiceSettings settings = SettingsOf(sound, looping);
    AudioDevice* device = AudioDevice::Current();
    if (sound.begun) {
        // 0.02 seconds at a pitch of 1.5 move it on by 1323 samples.
        sound.sample += (now - sound.time) * settings.pitch * AudioClip::kSampleRate;
        if (device) device->Adjust(sound.voice, settings);
    } else if (device) {
        // The first call that finds the sound due only begins it, so a start noticed late still
        // plays from its first sample.
        sound.voice = device->Start(sound.clip, static_cast<int>(sound.sample), settings);
    }
    sound.begun = true;
    sound.time = now;

    const int length = sound.clip.Samples();
    // With a length of 44100, 50000 wraps to 5900. A length of 0 must not reach fmod, which would
    // give NaN; such a sound is over at once.
    if (looping && length > 0) sound.sample = std::fmod(sound.sample, length);
    return sound.sample < length;
}

VoiceSettings AudioSource::SettingsOf(const Sound& sound, bool looping) const {
    // Only the source's own level is capped: a volume of 0.8 scaled by 2 gives 1, and the group's
    // gain comes on top.
    const float level = std::clamp(volume * sound.volumeScale, 0.0f, 1.0f) * (output ? output->Gain() : 1);
    // Muting takes just the gain away, so the sound keeps moving. Advance counts with this same
    // limited pitch, which keeps it in step with the device.
    return {.gain = mute ? 0 : level, .pitch = std::max(pitch, kLowestPitch), .loop = looping, .priority = priority};
}

}  // namespace duskrun
