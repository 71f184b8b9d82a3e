/*
 * Keeps one button of a list selected. Each button added gets a listener on its state events; a
 * batch that matches `Click` leads through `OnClick` to `Select`, which plays a selected or
 * non-selected state on every listed button. The list and the subscriptions share their positions,
 * so both must change together.
 */
#include "framework/actions/reactive_radio_group.h"

#include <algorithm>

namespace duskrun {

namespace RadioGroups {

DefaultSelection None() { return FixedNumber(-1); }

DefaultSelection FixedNumber(int FirstIndex) {
    return [FirstIndex](const QXButton2_RadioGroup&) { return FirstIndex; };
}

DefaultSelection FixedTarget(Ref<QXButton2> FirstSelected) {
    // The position is looked up when the group asks, not here. A target outside the group gives
    // -1, which selects none.
    return [FirstSelected](const QXButton2_RadioGroup& group) { return group.IndexOf(FirstSelected); };
}

}  // namespace RadioGroups

void QXButton2_RadioGroup::OnCreate() {
    if (AutoRefreshTime == AutoRefreshTimeMode::AtCreation) RefreshTargets();
}

void QXButton2_RadioGroup::OnEnable() {
    if (AutoRefreshTime == AutoRefreshTimeMode::WhenEnabled) RefreshTargets();
}

// Removing the old targets one by one also ends their subscriptions. The selector runs last
// because it may look up a position in the new list.
void QXButton2_RadioGroup::RefreshTargets() {
    while (!CurrentTargetList.empty()) RemoveTargetAt(0);
    for (const auto& button : GetNode().GetComponentsInChildren<QXButton2>()) AddTarget(*button);
    Select(DefaultSelector ? DefaultSelector(*this) : -1);
}

void QXButton2_RadioGroup::InsertTarget(int index, QXButton2& button) {
    // A button already listed is ignored even if the index is out of range, and it keeps its
    // place; a second entry would subscribe it twice.
    if (IndexOf(button) >= 0) return;
    if (index < 0 || index > std::ssize(CurrentTargetList)) throw std::out_of_range("no such place in the radio group");
    const auto onEmission = [group = Ref<QXButton2_RadioGroup>(this),
                             &button](QXStateEvent_Observable::Publication table) {
        if (group && C0002_Simple1(State::Click).IsMatch(*table)) group->OnClick(button);
    };
    CurrentTargetList.emplace(CurrentTargetList.begin() + index, button);
    subscriptions_.insert(subscriptions_.begin() + index, button.StateEvent.Subscribe(onEmission));
}

void QXButton2_RadioGroup::RemoveTargetAt(int index) {
    // This also absorbs the -1 that `RemoveTarget` passes on for a button outside the group.
    if (index < 0 || index >= std::ssize(CurrentTargetList)) return;
    const auto button = CurrentTargetList.begin() + index;
    const auto subscription = subscriptions_.begin() + index;
    // A button that is gone has nothing to unsubscribe from, but its entry must still leave both
    // lists.
    if (*button) (*button)->StateEvent.Unsubscribe(*subscription);
    CurrentTargetList.erase(button);
    subscriptions_.erase(subscription);
}

int QXButton2_RadioGroup::IndexOf(Ref<QXButton2> button) const {
    const auto found = std::ranges::find(CurrentTargetList, button);
    return found == CurrentTargetList.end() ? -1 : static_cast<int>(found - CurrentTargetList.begin());
}

void QXButton2_RadioGroup::OnClick(Ref<QXButton2> ClickedButton) {
    if (const int index = IndexOf(ClickedButton); index >= 0) Select(index);
}

void QXButton2_RadioGroup::Select(int index) {
    int position = 0;
    // Loops over a copy, so a change to the group during `Play` cannot upset the iteration. Null
    // entries still count as positions: index 1 of three plays NonSelected, Selected, NonSelected,
    // and -1 plays NonSelected on all.
    for (const auto& button : std::vector(CurrentTargetList)) {
        if (button) button->Play(KEY, State::ToSelectedOrNon(position == index));
        ++position;
    }
}

}  // namespace duskrun
