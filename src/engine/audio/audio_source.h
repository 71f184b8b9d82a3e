#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/node.h"

namespace duskrun {

/// Plays one clip, and any number of one-shots layered over it. Sound runs on real time, whatever the time scale, and
/// is heard alike from everywhere. A source that is switched off falls silent and starts nothing.
///
/// A change to the fields reaches the sounds that are playing at the end of the frame.
class AudioSource : public Component {
public:
    /// From 0 to 1.
    float volume = 1;
    /// 2 is twice as fast and an octave higher.
    float pitch = 1;
    /// One-shots never loop.
    bool loop = false;
    bool mute = false;
    /// 0 is the most important, 256 the least.
    int priority = 128;
    /// Without a group it plays at full level.
    std::shared_ptr<const AudioMixerGroup> output;

    /// The seconds that `PlayScheduled` counts in.
    static double AudioTime();
    /// Plays a clip on an object of its own, which goes when the clip ends.
    static void PlayClipAtPoint(AudioClip clip, Vec2 position, float volume = 1);

    AudioClip Clip() const { return clip_; }
    /// Stops the previous clip, but not the one-shots.
    void SetClip(AudioClip clip);

    /// Starts the clip afresh, at this sample.
    void Play(int firstSample = 0);
    void PlayDelayed(float seconds);
    void PlayScheduled(double audioTime);
    void PlayOneShot(AudioClip clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();

    /// Also while a start is pending, or only a one-shot sounds.
    bool IsPlaying() const { return main_ || !oneShots_.empty(); }
    /// How often the clip has been started: tells one play from the next.
    int PlayCount() const { return playCount_; }
    /// How far the clip has played; 0 when it is stopped.
    int TimeSamples() const;
    float Seconds() const { return static_cast<float>(TimeSamples()) / AudioClip::kSampleRate; }

private:
    struct Sound {
        AudioClip clip;
        float volumeScale = 1;
        /// It is at `sample` at the moment `time`, which lies ahead while its start is pending.
        double sample = 0;
        double time = 0;
        bool begun = false;
        AudioDevice::VoiceId voice = 0;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    void StartClip(int firstSample, double audioTime);
    void StopClip();
    /// Brings the sound up to the present. False when it is over.
    bool Advance(Sound& sound, bool looping) const;
    VoiceSettings SettingsOf(const Sound& sound, bool looping) const;

    AudioClip clip_;
    std::optional<Sound> main_;
    std::vector<Sound> oneShots_;
    int playCount_ = 0;
};

}  // namespace duskrun
