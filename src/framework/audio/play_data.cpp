/*
 * Passes a clip with its play data to the source that the data's selector picks; PlayOnGroup is a
 * template so that the source receives the concrete data type.
 */
#include "framework/audio/play_data.h"

#include "framework/audio/auto_audio_source.h"

namespace duskrun {
namespace {

template <class Data>
void PlayOnGroup(AudioClip clip, const Data& data) {
    // A null from the selector, as for a group without a pooled source, drops the play silently.
    if (QXAudio2D_AutoAudioSource* source = data.AutoAudioSource->Select()) source->Play(clip, data);
}

}  // namespace

// An absent clip is let through here, because it still has to silence the channel.
void PlayData::Play(AudioClip clip) const { PlayOnGroup(clip, *this); }

void PlayScheduledData::Play(AudioClip clip) const {
    if (clip) PlayOnGroup(clip, *this);
}

PlayOneShotData::PlayOneShotData() : PooledPlayData(PoolMode::PlayOneShot) {
    AutoAudioSource = std::make_shared<AutoAudioSourceSelectors::SE>();
    AudioSource = std::make_shared<AudioSourceSelectors::SE>();
}

void PlayOneShotData::Play(AudioClip clip) const {
    if (clip) PlayOnGroup(clip, *this);
}

void PlayClipAtPointData::Play(AudioClip clip) const {
    if (clip) AudioSource::PlayClipAtPoint(clip, WorldPosition, volume);
}

}  // namespace duskrun
