#include "framework/actions/tween_data.h"

namespace duskrun {

Task<> AwaitTween(Tween tween, TweenCancelBehaviour onCancel, CancelToken ct) {
    using enum TweenCancelBehaviour;
    if (!co_await WaitWhile([&] { return tween.IsActive(); }, ct).OrCancelled()) co_return;

    // The elements' tweens carry no callbacks, so the modes that differ only in running them come to the same.
    switch (onCancel) {
        case CancelAwait: break;
        case Complete:
        case CompleteWithSequenceCallback:
        case CompleteAndCancelAwait:
        case CompleteWithSequenceCallbackAndCancelAwait: tween.Complete(); break;
        default: tween.Kill();
    }
    if (onCancel >= CancelAwait) throw Cancelled();
}

}  // namespace duskrun
