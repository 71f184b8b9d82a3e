#pragma once

#include <vector>
#include "data/mission_tables.h"
#include "engine/scene/template.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "persistence/records/mission_records.h"
#include "ui/outgame/home_button_base.h"
#include "ui/widgets/ui_goal_row.h"

namespace duskrun {

class UI_Mission;
class UI_TreasureButton;

/// The row of a daily or weekly mission.
class UI_MissionDetailUnit : public UI_GoalRow {
public:
    void UnitInitialize(const MissionData& missionData, UI_Mission& manager);
    void OnClickCallBack_Get() override;

private:
    Ref<UI_Mission> parent;
    std::string missionId;
};

/// The row of the next achievement of one type.
class UI_AchieveDetailUnit : public UI_GoalRow {
public:
    void UnitInitialize(const AchieveData& achievement, UI_Mission& manager);
    void OnClickCallBack_Get() override;

private:
    Ref<UI_Mission> parent;
    int achieveId = 0;
};

/// The popup of the daily and weekly missions, with the chests that their points open, and of the achievements.
class UI_Mission : public Component {
public:
    enum class TabType { daily, weekly, achieve };
    enum class State { idling, Saving };

    Ref<Node> missionTabView, achieveTabView;
    Ref<Text> tmp_title, tmp_RestTime, nowPointtext;
    Ref<Image> image_pointGauge;
    std::vector<Ref<UI_TreasureButton>> list_ui_missionTresureUnits;
    Template pf_ui_missionDetailUnit;
    Ref<Node> trans_unitParent;
    std::vector<Ref<UI_AchieveDetailUnit>> list_ui_achieveDetailUnits;
    Template uI_SuckedStar, uI_SuckedGem;
    Ref<Node> missioStarObj, tfGemPos;
    float pointGaugeMax = 100;
    float animationTime_gaugeUp = 0.5f;

    /// Opens on the tab that it was closed on.
    void InitializeActivate(UI_HomeManager& home);
    void SelectTab(TabType type);
    void Push_backGround();
    static int GetAchieveTargetValue(AchieveType type);

    // One claim runs at a time, whichever tab is shown meanwhile.
    Task<> MissionPointGetCall(S_MissionData data);
    Task<> TresureGetCall(int rewardId);
    Task<> AchievePointGetCall(int achieveId);

private:
    void DrawTab();
    void InitializeData();
    void InitializeAchieveTab();
    void DrawChests();
    void DrawMissions();
    int Points() const;
    bool BeginClaim();
    void EndClaim();

    Ref<UI_HomeManager> manager;
    std::vector<Ref<UI_MissionDetailUnit>> list_ui_missionDetailUnits;
    TabType tabType = TabType::daily;
    State currentState = State::idling;
    Tween gaugeRise_;
};

/// Opens the missions. It wears a badge while a mission waits to be claimed.
class HomeMissionButton : public HomeButtonBase {
public:
    Ref<UI_Mission> ui_Mission;
    Ref<Node> notificationIcon;

    void Initialize() override;
    void PushButton() override { ui_Mission->InitializeActivate(*parent); }
};

}  // namespace duskrun
