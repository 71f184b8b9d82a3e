#pragma once

#include <vector>
#include "engine/task/task.h"
#include "framework/singleton.h"
#include "persistence/records/mission_records.h"
#include "ui/outgame/home_button_base.h"
#include "ui/widgets/ui_goal_row.h"

namespace duskrun {

class UI_TreasureButton;
struct StartDashMissionData;

/// The row of one mission of the seven-day event.
class UI_StartDashMissionContents : public UI_GoalRow {
public:
    /// The row shown; none until `Init`.
    const StartDashMissionData* startDashMissionData = nullptr;

    /// After the event's end it leaves the row as it is.
    void Init(const StartDashMissionData& row);
    void PushGetButton();
    /// The stars of a claim, which fly on by themselves.
    Task<> ShowStar();
    void OnClickCallBack_Get() override { PushGetButton(); }
};

/// The popup of a new player's first week: a page of missions for each day, and chests for their points.
class UI_StartDashMission : public SingletonComponent<UI_StartDashMission> {
public:
    Ref<UI_HomeManager> parent;
    Ref<Node> enableTargetObj, unitInstParentObj;
    Template uiContents;
    Ref<Text> totalPointText, restTimeText;
    Ref<Image> gaugeImage;
    /// In the order of the chests' ids and of the days, both from 1.
    std::vector<Ref<UI_TreasureButton>> uI_TreasureButtons;
    std::vector<Ref<QXButton>> dayChangeToggleObj;
    Template missionStar;
    Ref<Node> missionStarPos;
    /// With the day whose missions are shown.
    Event<int> redrawn;

    void Show();
    void Refresh(int day);
    /// Day 0 stands for the day that is shown.
    void PushTab(int day) { Refresh(day == 0 ? currentSelectDay : day); }
    void InitTopChest();
    void InitMissions(int day);
    void InitBottomToggle();
    /// From 0 to 1, with an equal share for each chest.
    float CalcGaugeRate() const;
    static MissionStateType GetChestOpenState(int chestId, int nowPoint);
    void ObtainItem(int chestId);
    void PushCloseButton();
    /// Ten stars from the popup to the points.
    Task<> SpawnMissionStarObj();
    Task<> DelaySpawnMissionStarCoin(Ref<Node> startPosObj, Vec2 endPos);

private:
    void OnSingletonAwake() override {}

    std::vector<Ref<UI_StartDashMissionContents>> uiContentLists;
    int currentSelectDay = 1;
};

/// Opens the seven-day event, with a badge while a mission waits to be claimed. It is gone after the event.
class StartDash7DayMissionButton : public HomeButtonBase {
public:
    Ref<Node> notificationIcon;

    void Initialize() override;
    void PushButton() override;
};

}  // namespace duskrun
