#pragma once

#include <optional>

#include "framework/audio/auto_audio_source.h"
#include "framework/audio/fade_modes.h"

namespace duskrun {

/// One faded play on a group's pooled source. Volumes move on unscaled time, so music also fades on paused screens.
class QXAudio2D_AutoAudioSource::Fader final : public IFader {
public:
    Ref<QXAudio2D_AutoAudioSource> Owner;
    /// Without a clip it only fades out.
    AudioClip Clip;
    PlayData Data;
    std::optional<CancelSource> CTS;

    Fader(QXAudio2D_AutoAudioSource& owner, AudioClip clip, PlayData data, CancelSource cancellation);

    bool IsActive() const override { return CTS.has_value(); }
    void Cancel() override;
    void Complete() override { CTS.reset(); }

    Task<> CtDelay(CancelToken token) override;
    Task<> CtPlayFadeIn(CancelToken token) override;
    Task<> CtStopWithFadeOut(CancelToken token, const AudioSource* excepted) override;
    Task<> CtPlayCrossFade(CancelToken token) override;

private:
    AudioSourceInfo& PickChannel();
    Task<> FadeIn(AudioSourceInfo& channel, CancelToken token);
    /// Lets another channel take over the sound of this one, from where it is.
    void SwapForCrossFade(const AudioSourceInfo& picked);
};

}  // namespace duskrun
