/*
 * Puts the fader's steps in order for each mode: the delay comes first, the fades follow, and
 * Complete comes last, so the fader stays active until its final step has ended.
 */
#include "framework/audio/fade_modes.h"

namespace duskrun {

Task<> JustFadeIn_NoFadeOut::CtPlay(std::shared_ptr<IFader> fader, CancelToken token) const {
    co_await fader->CtDelay(token);
    co_await fader->CtPlayFadeIn(token);
    fader->Complete();
}

Task<> FadeIn_AfterAllFadeOut::CtPlay(std::shared_ptr<IFader> fader, CancelToken token) const {
    co_await fader->CtDelay(token);
    // Null excepts no channel, so the channel that the new clip will use is faded out and stopped
    // too.
    co_await fader->CtStopWithFadeOut(token, nullptr);
    co_await DelaySeconds(Delay, token);
    co_await fader->CtPlayFadeIn(token);
    fader->Complete();
}

Task<> CrossFade::CtPlay(std::shared_ptr<IFader> fader, CancelToken token) const {
    co_await fader->CtDelay(token);
    co_await fader->CtPlayCrossFade(token);
    fader->Complete();
}

}  // namespace duskrun
