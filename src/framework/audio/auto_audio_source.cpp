/*
 * Plays clips on the channels of two pools modelled on one origin source. A plain play selects a
 * channel, prepares it through `OnPrePlay` and starts it; a faded one becomes a task tracked by
 * `CurrentFader`. `Init` must run before any play, since it finds the origin and sets up the
 * pools.
 */
#include "framework/audio/auto_audio_source.h"

#include <stdexcept>

#include "framework/audio/fader.h"
#include "framework/audio/mixer_group_controller.h"

namespace duskrun {

const std::string& QXAudio2D_AutoAudioSource::Key() const { return AudioMixerGroupController->Key; }

void QXAudio2D_AutoAudioSource::Init() {
    OriginAudioSource = GetComponent<AudioSource>();
    OriginAudioSourceInfo.AudioSource = OriginAudioSource;
    Pool_Play.Init(*this, "Play");
    Pool_PlayOneShot.Init(*this, "PlayOneShot");
}

QXAudio2D_AudioSourcePool& QXAudio2D_AutoAudioSource::GetPool(PoolMode mode) {
    if (mode == PoolMode::Play) return Pool_Play;
    if (mode == PoolMode::PlayOneShot) return Pool_PlayOneShot;
    throw std::invalid_argument("There is no sound pool for this mode");
}

void QXAudio2D_AutoAudioSource::Play(AudioClip clip, const PlayData& data) {
    // A mode that really fades takes over the whole play, so no channel is selected or started
    // here.
    if (data.FadeMode && !data.FadeMode->NoFade()) {
        PlayFaded(clip, data);
        return;
    }
    AudioSourceInfo& channel = SelectChannel(clip, data);
    // The clip and the properties must be on the channel before it starts.
    OnPrePlay(channel, data, clip);
    channel.AudioSource->PlayDelayed(data.UseDelay ? data.Delay : 0);
}

void QXAudio2D_AutoAudioSource::Play(AudioClip clip, const PlayScheduledData& data) {
    AudioSourceInfo& channel = SelectChannel(clip, data);
    OnPrePlay(channel, data, clip);
    channel.AudioSource->PlayScheduled(data.ScheduledTime);
}

void QXAudio2D_AutoAudioSource::Play(AudioClip clip, const PlayOneShotData& data) {
    AudioSourceInfo& channel = SelectChannel(clip, data);
    OnPrePlay(channel, data);
    channel.AudioSource->PlayOneShot(clip);
}

bool QXAudio2D_AutoAudioSource::TryCancelFade() {
    if (!CurrentFader || !CurrentFader->IsActive()) return false;
    // The field is emptied before `Cancel` runs, so code reached from there finds no current fade.
    // A fader that is no longer active is left in the field and gives false.
    std::exchange(CurrentFader, nullptr)->Cancel();
    return true;
}

void QXAudio2D_AutoAudioSource::StopAll() {
    // Cancelling comes first, so that whatever it leaves playing in the pools is stopped as well.
    TryCancelFade();
    Pool_Play.StopAll();
    Pool_PlayOneShot.StopAll();
}

// Expressed as a faded play of an empty clip with a fade-in of zero, so it takes the same route
// through `Play` as other fades.
void QXAudio2D_AutoAudioSource::FadeOut(float duration, Ease ease) {
    const auto mode = std::make_shared<FadeIn_AfterAllFadeOut>();
    mode->fadeOutDuration = duration;
    mode->fadeOutEase = ease;
    mode->fadeInDuration = 0;
    PlayData data;
    data.AutoAudioSource = nullptr;
    data.FadeMode = mode;
    Play(AudioClip(), data);
}

void QXAudio2D_AutoAudioSource::OnDestroy() {
    TryCancelFade();
    // `TryCancelFade` leaves an inactive fader in place, so the reference is dropped here in
    // either case.
    CurrentFader = nullptr;
}

AudioSourceInfo& QXAudio2D_AutoAudioSource::SelectChannel(AudioClip clip, const PooledPlayData& data) {
    // The play data brings its own rule for choosing a channel; this only supplies the pool, and
    // `GetPool` throws if the mode has none.
    return data.AudioSource->Select(*this, GetPool(data.PoolMode), clip, data);
}

void QXAudio2D_AutoAudioSource::OnPrePlay(AudioSourceInfo& channel, const IAudioSourceProperties& properties) {
    channel.LastProperties = properties;
    channel.LastPlayTime = AudioSource::AudioTime();
    // The origin is passed along as the model for the channel, so it must still exist at each
    // play.
    properties.Apply(*channel.AudioSource, *OriginAudioSource);
}

void QXAudio2D_AutoAudioSource::OnPrePlay(AudioSourceInfo& channel, const IAudioSourceProperties& properties,
                                          AudioClip clip) {
    channel.AudioSource->SetClip(clip);
    OnPrePlay(channel, properties);
}

void QXAudio2D_AutoAudioSource::PlayFaded(AudioClip clip, const PlayData& data) {
    // Has to happen before `CurrentFader` is replaced, because `TryCancelFade` reaches only the
    // fader stored there. If the mode declines, nothing here stops the earlier fade, and a later
    // cancel applies to the new one.
    if (data.FadeMode->CancelOtherFade()) TryCancelFade();
    const CancelSource cancellation;
    // The fader holds the same cancellation source whose token the task gets, which ties the two
    // together.
    CurrentFader = std::make_shared<Fader>(*this, clip, data, cancellation);
    // The fade is this component's task and not the caller's, so that it outlasts the caller's scene.
    Invoke([&] { data.FadeMode->CtPlay(CurrentFader, cancellation.Token()); });
}

}  // namespace duskrun
