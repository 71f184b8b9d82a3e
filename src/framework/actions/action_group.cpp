/*
 * Starts the child players in order, with a wait before the first and after each. `VisitChildren`
 * does the walk for both awaitable plays: one just starts each child, the other also collects the
 * tasks and awaits them after the walk. With waits of 0 and 300, three players start at about 0,
 * 300 and 600, and the walk ends at about 900.
 */
#include "framework/actions/action_group.h"

namespace duskrun {

void QXActionGroup::OnEnable() {
    if (AutoFPlay && AutoFPlay->FPlay_OnEnable(*this)) Play();
}

Task<> QXActionGroup::CtPlay(StateEventData data, int firstDelayMSec, int eachDelayMSec, CancelToken token) {
    // Holds `data` by value, since the walk outlives this call.
    return VisitChildren(firstDelayMSec, eachDelayMSec, token, [data](QXActionPlayer& child) { child.Play(data); });
}

Task<> QXActionGroup::CtPlay_WaitAll(StateEventData data, int firstDelayMSec, int eachDelayMSec, CancelToken token) {
    std::vector<Task<>> started;
    co_await VisitChildren(firstDelayMSec, eachDelayMSec, token,
                           [&](QXActionPlayer& child) { AppendTasks(started, child.PlayAsE(data, token)); });
    co_await WhenAll(std::move(started));
}

Task<> QXActionGroup::VisitChildren(int firstDelayMSec, int eachDelayMSec, CancelToken token,
                                    std::function<void(QXActionPlayer&)> visit) {
    co_await Delay(firstDelayMSec, token);
    // Children can come and go during a wait, and so can the group, so both are checked again on
    // each pass.
    for (int i = 0; IsAlive() && i < GetNode().ChildCount(); ++i) {
        const auto player = GetNode().Child(i).GetComponent<QXActionPlayer>();
        if (!player) continue;
        visit(*player);
        co_await Delay(eachDelayMSec, token);
    }
}

bool QXActionGroup::ShowDetail() const {
    return Static_ShowDetail || StateEvent.TransitionCount() != 1 || !StateEvent.Transitions[0].From.IsAny();
}

State QXActionGroup::StateFirst() const {
    return StateEvent.TransitionCount() == 1 ? StateEvent.Transitions[0].To : State::Any;
}

void QXActionGroup::SetStateFirst(State state) {
    if (StateEvent.TransitionCount() == 1) StateEvent.Transitions[0] = {State::Any, std::move(state)};
}

}  // namespace duskrun
