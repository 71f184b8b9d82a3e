#pragma once

#include <memory>

#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace duskrun {

class AudioSource;

/// The steps of one faded play, for a fade mode to put in order.
class IFader {
public:
    virtual ~IFader() = default;

    /// Until `Cancel` or `Complete`.
    virtual bool IsActive() const = 0;
    virtual void Cancel() = 0;
    virtual void Complete() = 0;

    /// The play data's delay, if it has one.
    virtual Task<> CtDelay(CancelToken token) = 0;
    virtual Task<> CtPlayFadeIn(CancelToken token) = 0;
    /// Fades out and stops every playing channel of the Play pool but `excepted`, which may be null.
    virtual Task<> CtStopWithFadeOut(CancelToken token, const AudioSource* excepted) = 0;
    virtual Task<> CtPlayCrossFade(CancelToken token) = 0;
};

/// How a new clip comes in, and what becomes of the ones that are playing. Durations are in seconds.
class IFadeMode {
public:
    virtual ~IFadeMode() = default;

    bool NoFade() const { return FadeOutDuration() <= 0 && FadeInDuration() <= 0; }
    virtual bool CancelOtherFade() const { return true; }
    virtual float FadeOutDuration() const = 0;
    virtual float FadeInDuration() const = 0;
    virtual Ease FadeInEase() const { return Ease::OutQuad; }
    virtual Ease FadeOutEase() const { return Ease::OutQuad; }

    /// The task keeps the fader alive, and the fader's play data keeps this mode.
    virtual Task<> CtPlay(std::shared_ptr<IFader> fader, CancelToken token) const = 0;
};

/// Fades the new clip in and leaves the other channels alone.
class JustFadeIn_NoFadeOut final : public IFadeMode {
public:
    float fadeInDuration = 1;

    bool CancelOtherFade() const override { return false; }
    float FadeOutDuration() const override { return 0; }
    float FadeInDuration() const override { return fadeInDuration; }
    Task<> CtPlay(std::shared_ptr<IFader> fader, CancelToken token) const override;
};

/// Fades everything out, pauses, then fades the new clip in.
class FadeIn_AfterAllFadeOut final : public IFadeMode {
public:
    float fadeOutDuration = 1;
    /// The pause, in scaled time.
    float Delay = 0;
    float fadeInDuration = 1;
    Ease fadeOutEase = Ease::OutQuad;

    float FadeOutDuration() const override { return fadeOutDuration; }
    Ease FadeOutEase() const override { return fadeOutEase; }
    float FadeInDuration() const override { return fadeInDuration; }
    Task<> CtPlay(std::shared_ptr<IFader> fader, CancelToken token) const override;
};

/// Fades everything out while the new clip fades in.
class CrossFade final : public IFadeMode {
public:
    float Duration = 1;

    float FadeOutDuration() const override { return Duration; }
    float FadeInDuration() const override { return Duration; }
    Task<> CtPlay(std::shared_ptr<IFader> fader, CancelToken token) const override;
};

}  // namespace duskrun
