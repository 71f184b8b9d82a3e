/*
 * Keeps a set of buttons in step with one selection. A click goes from the radio button to its
 * group, which turns the old choice off, stores the new one, turns it on and then tells its
 * listeners. The group's start hands its radio buttons their group and index, and a click needs
 * that link.
 */
#include "framework/ui/button/radio.h"

#include "framework/helpers/collections.h"
#include "framework/helpers/scene_objects.h"

namespace duskrun {

void QXButtonRadio::Init(Ref<QXButtonRadioGroup> owner, int index, bool select) {
    group = owner;
    groupIndex = index;
    OnStateChange(select);
}

void QXButtonRadio::OnStateChange(bool select) {
    EX_SceneObject::SetActiveSelf(activesOnSelect, select);
    EX_SceneObject::SetActiveSelf(activesOnUnselect, !select);
    Button().SendEvent_ON_OFF(select);
}

bool QXButtonRadio::HasNoParent() const { return !GetComponentInParent<QXButtonRadioGroup>(); }

void QXButtonRadio::OnClick() { group->SelectButton(this); }

Ref<QXButtonRadio> QXButtonRadioGroup::GetRadioButton(int index) const {
    const Ref<QXButton> button = EX_List::ElementAtOrDefault(Provider().buttons, index);
    return button ? dynamic_cast<QXButtonRadio*>(button->ExtraFunction().Get()) : nullptr;
}

void QXButtonRadioGroup::OnStart() {
    started_ = true;
    if (defaultSelectIndex >= 0) selectingButton_ = GetRadioButton(defaultSelectIndex);
    for (int i = 0; i < std::ssize(Provider().buttons); ++i) {
        if (const Ref<QXButtonRadio> radio = GetRadioButton(i)) radio->Init(this, i, radio == selectingButton_);
    }
    // Once the others have been sent off, the chosen one is sent on again, so its event comes
    // last.
    if (selectingButton_) selectingButton_->SetSelect();
}

void QXButtonRadioGroup::SelectButton(Ref<QXButtonRadio> buttonToggle) {
    // Choosing the current button again sends it off and then on.
    if (selectingButton_) selectingButton_->SetUnselect();
    selectingButton_ = buttonToggle;
    if (buttonToggle) buttonToggle->SetSelect();
    onSelect.Raise(buttonToggle);
}

void QXButtonRadioGroup::SetDefaultIndexOrSelect(int index) {
    if (started_) {
        SelectButton(index);
    } else {
        defaultSelectIndex = index;
    }
}

}  // namespace duskrun
