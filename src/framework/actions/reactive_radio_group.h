#pragma once

#include "framework/actions/reactive_button.h"

namespace duskrun {

class QXButton2_RadioGroup;

/// The ways to choose the button that starts selected. Each answers its position, or -1 for none.
namespace RadioGroups {

using DefaultSelection = std::function<int(const QXButton2_RadioGroup& Provider)>;

DefaultSelection None();
DefaultSelection FixedNumber(int FirstIndex = 0);
DefaultSelection FixedTarget(Ref<QXButton2> FirstSelected);

}  // namespace RadioGroups

/// Makes `QXButton2`s a radio group: a click on one marks it selected in its state table, and the others not.
class QXButton2_RadioGroup : public Component {
public:
    enum class AutoRefreshTimeMode { AtCreation, WhenEnabled, None };

    static constexpr const char* KEY = "Selected";

    /// When it collects the buttons on its object and its active children.
    AutoRefreshTimeMode AutoRefreshTime = AutoRefreshTimeMode::AtCreation;
    RadioGroups::DefaultSelection DefaultSelector = RadioGroups::FixedNumber();

    const std::vector<Ref<QXButton2>>& RCurrentTargetList() const { return CurrentTargetList; }
    void SetNull_DefaultSelector() { DefaultSelector = nullptr; }

    void RefreshTargets();
    void AddTarget(QXButton2& button) { InsertTarget(static_cast<int>(CurrentTargetList.size()), button); }
    void InsertTarget(int index, QXButton2& button);
    void RemoveTarget(Ref<QXButton2> button) { RemoveTargetAt(IndexOf(button)); }
    void RemoveTargetAt(int index);
    /// -1 when it is not in the group.
    int IndexOf(Ref<QXButton2> button) const;
    void OnClick(Ref<QXButton2> ClickedButton);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Select(int index);

    std::vector<Ref<QXButton2>> CurrentTargetList;
    /// In step with `CurrentTargetList`.
    std::vector<ListenerId> subscriptions_;
};

}  // namespace duskrun
