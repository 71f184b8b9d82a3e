/*
 * Carries out one faded play by moving channel volumes frame by frame. A fade mode awaits the Ct
 * steps with one shared token; fade-ins get their channel from the owner, while fade-outs cover
 * the channels already playing in the Play pool. The token ends running fades, and a channel's
 * play count tells a fade-out whether a newer play has begun there.
 */
#include "framework/audio/fader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace duskrun {
namespace {

/// A cancelled fade ends at its next frame, at the volume it has reached.
Task<> FadeVolume(Ref<AudioSource> source, float target, float duration, Ease ease, CancelToken token) {
    // Starting from the current volume lets a new fade continue a half-finished one without a
    // jump. With a duration of 0 the loop is skipped and the target is set at once.
    const float start = source->volume;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        // The source can disappear during the wait, so it is checked again before each use.
        if (token.IsCancelled() || !source) co_return;
        elapsed += Time::UnscaledDelta();
        source->volume = std::lerp(start, target, Evaluate(ease, std::min(elapsed / duration, 1.0f)));
    }
    source->volume = target;
}

Task<> FadeOutAndStop(Ref<AudioSource> source, float duration, Ease ease, CancelToken token) {
    // Must be read before the wait, or a newer play on this channel would go unnoticed.
    const int play = source->PlayCount();
    co_await FadeVolume(source, 0, duration, ease, token);
    if (!source) co_return;
    // The play that cancelled this fade may have started its own music on this very channel.
    const bool takenOver = token.IsCancelled() && source->PlayCount() != play;
    // A cancelled fade-out still stops its channel, unless the play count has moved on since.
    if (!takenOver) source->Stop();
}

}  // namespace

using Fader = QXAudio2D_AutoAudioSource::Fader;

Fader::Fader(QXAudio2D_AutoAudioSource& owner, AudioClip clip, PlayData data, CancelSource cancellation)
    : Owner(owner), Clip(clip), Data(std::move(data)), CTS(std::move(cancellation)) {}

void Fader::Cancel() {
    // CTS is emptied before the cancellation goes out, so IsActive is already false by then, and a
    // second Cancel, or one after Complete, does nothing.
    if (auto cancellation = std::exchange(CTS, std::nullopt)) cancellation->Cancel();
}

Task<> Fader::CtDelay(CancelToken token) {
    if (Data.UseDelay) co_await DelaySecondsUnscaled(Data.Delay, token);
}

Task<> Fader::CtPlayFadeIn(CancelToken token) { return FadeIn(PickChannel(), token); }

Task<> Fader::CtStopWithFadeOut(CancelToken token, const AudioSource* excepted) {
    std::vector<Task<>> fades;
    // This is no coroutine: the channels are chosen at the call, so one that starts playing later
    // is not faded out.
    for (const AudioSourceInfo& channel : Owner->Pool_Play.InfoArray) {
        if (channel.AudioSource == excepted || !channel.AudioSource->IsPlaying()) continue;
        fades.push_back(
            FadeOutAndStop(channel.AudioSource, Data.FadeMode->FadeOutDuration(), Data.FadeMode->FadeOutEase(), token));
    }
    return WhenAll(std::move(fades));
}

Task<> Fader::CtPlayCrossFade(CancelToken token) {
    AudioSourceInfo& picked = PickChannel();
    // The swap must come before CtStopWithFadeOut. The old sound then plays on its new channel and
    // is faded out there, while the picked channel is excepted.
    if (picked.AudioSource->IsPlaying()) SwapForCrossFade(picked);
    return WhenAll({CtStopWithFadeOut(token, picked.AudioSource.Get()), FadeIn(picked, token)});
}

AudioSourceInfo& Fader::PickChannel() { return Owner->SelectChannel(Clip, Data); }

Task<> Fader::FadeIn(AudioSourceInfo& channel, CancelToken token) {
    Owner->OnPrePlay(channel, Data, Clip);
    const Ref<AudioSource> source = channel.AudioSource;
    const float duration = Data.FadeMode->FadeInDuration();
    if (!Clip) {
        source->Stop();
        co_await DelaySeconds(duration, token);
        co_return;
    }
    // The volume left after OnPrePlay becomes the target. It is swapped for 0 before Play, so the
    // clip does not start at full level.
    const float target = std::exchange(source->volume, 0.0f);
    source->Play();
    co_await FadeVolume(source, target, duration, Data.FadeMode->FadeInEase(), token);
}

void Fader::SwapForCrossFade(const AudioSourceInfo& picked) {
    AudioSourceInfo& heir = AudioSourceSelectors::BGM::SelectForCrossFade(picked.Index, Owner->GetPool(Data.PoolMode));
    // The play's history moves with its sound, so later channel choices judge it by its real start
    // and settings.
    heir.LastProperties = picked.LastProperties;
    heir.LastPlayTime = picked.LastPlayTime;

    const AudioSource& from = *picked.AudioSource;
    AudioSource& to = *heir.AudioSource;
    to.SetClip(from.Clip());
    to.priority = from.priority;
    to.pitch = from.pitch;
    to.volume = from.volume;
    to.Play(from.TimeSamples());
}

}  // namespace duskrun
