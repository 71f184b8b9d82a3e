#pragma once

#include <memory>
#include <string>

#include "engine/tween/ease.h"
#include "framework/audio/play_data.h"
#include "framework/audio/source_pool.h"

namespace duskrun {

class IFader;
class QXAudioMixerGroupController;

/// The voice of one mixer group. The `AudioSource` on the same object is its origin: the model for two pools of
/// channels, one for clips that can be faded and one for one-shots.
class QXAudio2D_AutoAudioSource : public Component {
public:
    using PoolMode = duskrun::PoolMode;
    class Fader;

    QXAudio2D_AudioSourcePool Pool_Play;
    QXAudio2D_AudioSourcePool Pool_PlayOneShot;
    Ref<QXAudioMixerGroupController> AudioMixerGroupController;
    Ref<AudioSource> OriginAudioSource;
    AudioSourceInfo OriginAudioSourceInfo;
    /// The fade that was started last.
    std::shared_ptr<IFader> CurrentFader;

    const std::string& Key() const;

    /// Makes the pools. The group's controller calls it.
    void Init();
    /// Throws for `PoolMode::NA`.
    QXAudio2D_AudioSourcePool& GetPool(PoolMode mode);

    void Play(AudioClip clip, const PlayData& data);
    void Play(AudioClip clip, const PlayScheduledData& data);
    void Play(AudioClip clip, const PlayOneShotData& data);

    /// False if no fade is running.
    bool TryCancelFade();
    /// Stops both pools; the origin plays on.
    void StopAll();
    /// Fades the Play pool to silence.
    void FadeOut(float duration, Ease ease = Ease::OutQuad);

private:
    void OnDestroy() override;

    AudioSourceInfo& SelectChannel(AudioClip clip, const PooledPlayData& data);
    /// Notes the play on the channel and applies its properties; one-shots leave the channel's clip as it is.
    void OnPrePlay(AudioSourceInfo& channel, const IAudioSourceProperties& properties);
    void OnPrePlay(AudioSourceInfo& channel, const IAudioSourceProperties& properties, AudioClip clip);
    void PlayFaded(AudioClip clip, const PlayData& data);
};

}  // namespace duskrun
