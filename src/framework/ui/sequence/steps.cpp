/*
 * Carries out the single steps of a sequence. State and button steps act at once and return
 * without waiting, so an interval is needed wherever the next step should come later. The priority
 * is read from the parent when the step runs.
 */
#include "framework/ui/sequence/steps.h"

#include "engine/task/wait.h"

namespace duskrun {

void QXSTSequence_PlayState::SetActiveBySeq(bool flg) {
    QXStatePlayer& player = Player();
    // The lock must be in place before the object is shown, because enabling an unlocked player
    // plays its own state. It is released only if this step holds it, so a group's lock on its
    // child stays.
    if (!player.autoPlayLocker) player.autoPlayLocker = this;
    player.GetNode().SetActive(flg);
    if (flg && player.autoPlayLocker.Id() == Id()) player.autoPlayLocker = nullptr;
}

Task<> QXSTSequence_PlayState::Run(QXTweenSequence& parent, CancelToken) {
    Play(parent.tweenState, parent.priority);
    return {};
}

Task<> QXSTSequence_PlayButtonState::Run(QXTweenSequence& parent, CancelToken) {
    Play(parent.buttonState, parent.priority);
    return {};
}

void QXSTSequence_PlayButtonState::Play(QXTweenSequence::QXButtonState buttonState, int playPriority) {
    Component& target = Target();
    if (!priority) priority = target.GetNode().Add<QXTweenSeq_Priority>();
    // With 5 on record, 4 is refused, while 5 and 6 are applied.
    if (playPriority < priority->last) return;
    priority->last = playPriority;

    // The order settles conflicts: Active with Inactive ends hidden, and Active with Disable shows
    // the object but leaves the component off.
    const auto flags = OverrideName ? ButtonStateName : buttonState;
    if (flags & QXTweenSequence::Enable) target.SetEnabled(true);
    if (flags & QXTweenSequence::Active) target.GetNode().SetActive(true);
    if (flags & QXTweenSequence::Inactive) target.GetNode().SetActive(false);
    if (flags & QXTweenSequence::Disable) target.SetEnabled(false);
}

Task<> QXTweenSeq_Interval::Run(QXTweenSequence&, CancelToken token) { co_await Delay(duration, token); }

Task<> QXTweenSeq_Callback::Run(QXTweenSequence&, CancelToken) {
    engineEvent.Raise();
    return {};
}

}  // namespace duskrun
