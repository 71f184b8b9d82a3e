#pragma once

#include <vector>

#include "framework/ui/button/button_group.h"

namespace duskrun {

class QXButtonRadioGroup;

/// Makes its button one of a set, of which one is selected at a time.
class QXButtonRadio : public QXButton_ExtraFunction {
public:
    std::vector<Ref<Node>> activesOnSelect;
    std::vector<Ref<Node>> activesOnUnselect;
    Ref<QXButtonRadioGroup> group;
    int groupIndex = 0;

    void Init(Ref<QXButtonRadioGroup> owner, int index, bool select);
    /// Changes only the look. The group decides who is selected.
    void OnStateChange(bool select);
    void SetSelect() { OnStateChange(true); }
    void SetUnselect() { OnStateChange(false); }
    bool HasNoParent() const;

    void OnClick() override;
};

/// Keeps one of the radio buttons of the `QXButtonGroup` beside it selected. It passes over other buttons.
class QXButtonRadioGroup : public Component {
public:
    /// Negative, or past the last button: none.
    int defaultSelectIndex = 0;
    /// After every selection, also of the same button or of none; not at the start.
    Event<Ref<QXButtonRadio>> onSelect;

    Ref<QXButtonRadio> selectingButton() const { return selectingButton_; }
    /// Absent when there is no radio button at that index.
    Ref<QXButtonRadio> GetRadioButton(int index) const;

    void SelectButton(Ref<QXButtonRadio> buttonToggle);
    void SelectButton(int index) { SelectButton(GetRadioButton(index)); }
    void SetDefaultIndexOrSelect(int index);
    void OnClick(Ref<QXButtonRadio> buttonToggle) { SelectButton(buttonToggle); }

protected:
    void OnStart() override;

private:
    QXButtonGroup& Provider() const { return *GetComponent<QXButtonGroup>(); }

    Ref<QXButtonRadio> selectingButton_;
    bool started_ = false;
};

}  // namespace duskrun
