/*
 * Runs the seven-day mission event: the popup with its chests, mission rows and day tabs, and the
 * home button that opens it. Nearly all drawing goes through Refresh, which first brings the
 * mission records up to date and then rebuilds the view from the save. Claiming a mission or a
 * chest therefore saves first and calls Show again, instead of patching the widgets. Chests and
 * tabs are matched to their ids and days by position, counted from 1.
 */
#include "ui/outgame/event/ui_start_dash_mission.h"

#include "data/data_base.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button/button.h"
#include "framework/ui/button/simple_handlers.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/analytics/publisher_analytics.h"
#include "ui/outgame/mission/icon_shower.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_home_manager.h"
#include "ui/widgets/ui_treasure_button.h"

namespace duskrun {

namespace {

// The checks use "greater than", so this day still belongs to the event. Seven whole days after
// the start DayByDeviceClock gives 8, which is still open; after eight it gives 9, which is over.
constexpr int kLastDay = 8;

const SO_StartDashMission& Table() { return DataBase::Inst->mSO_StartDashMission; }

const StartDash7DayCarnival& Carnival() { return SaveLoader::Inst->Player().startDash7DayCarnivalData; }

/// From 1.
int DayByDeviceClock() { return (FromDateText(DeviceNowDateText()) - FromDateText(Carnival().startTime)).Days() + 1; }

const StartDashMissionReward& Chest(int chestId) {
    const auto* chest = Table().missionRewardDatas.First(&StartDashMissionReward::id, chestId);
    // Throws instead of returning null, so callers can use the reference without a check.
    if (!chest) throw std::out_of_range(fmt::format("the seven-day event has no chest {}", chestId));
    return *chest;
}

bool AwaitsClaim(int missionId) {
    const auto state = SaveLoader::Inst->Get_StartDash7DayCarnivalClearState(missionId);
    return state->isClear && !state->isReceived;
}

}  // namespace

void UI_StartDashMissionContents::Init(const StartDashMissionData& row) {
    // Set before the early return, so the row knows its mission even when its goal is not drawn.
    startDashMissionData = &row;
    if (DayByDeviceClock() > kLastDay) return;
    const NowMissionProgressData progress = Table().GetNowPointProgressData(row.day, row.nameId);
    ShowGoal(row.getPoint, row.GetLocDesc(), progress.now, progress.require);
    ShowClaim(AwaitsClaim(row.id), SaveLoader::Inst->Get_StartDash7DayCarnivalClearState(row.id)->isReceived);
}

void UI_StartDashMissionContents::PushGetButton() {
    // Saved before Show, which redraws the points and rows from the save. That redraw calls
    // Destroy on this very row, so what follows it should not lean on the row's own members;
    // ShowStar goes through the event instead.
    SaveLoader::Inst->Save_ClaimStartDash7DayMission(startDashMissionData->id);
    UI_StartDashMission::Inst->Show();
    ShowStar();
}

// The redraw has doomed this row by now; its task flies on all the same.
Task<> UI_StartDashMissionContents::ShowStar() { co_await UI_StartDashMission::Inst->SpawnMissionStarObj(); }

void UI_StartDashMission::Show() {
    enableTargetObj->SetActive(true);
    Refresh(currentSelectDay);
    PublisherAnalytics::MenuOpened("UI_StartDashMission");
}

void UI_StartDashMission::PushCloseButton() {
    enableTargetObj->SetActive(false);
    // Lets the opener redraw after claims. The parent is set by the home button, and the check
    // covers a popup shown without it.
    if (parent) parent->Refresh();
}

Task<> UI_StartDashMission::SpawnMissionStarObj() {
    // Not a coroutine itself: the star's target position is read at the call, and the task that
    // flies there is handed to the caller.
    return DelaySpawnMissionStarCoin(GetNode(), missionStarPos->Position());
}

Task<> UI_StartDashMission::DelaySpawnMissionStarCoin(Ref<Node> startPosObj, Vec2 endPos) {
    co_await ShowerIcons(missionStar, startPosObj, endPos);
}

void UI_StartDashMission::Refresh(int day) {
    currentSelectDay = day;
    // Both saves come before the drawing, because the points, chest states and claim buttons below
    // are read from the records they update.
    SaveMission::Save7DayMissionEquip();
    SaveLoader::Inst->Save_StartDash7DayMissionClearCheck();
    InitTopChest();
    restTimeText->SetText(Carnival().GetRestTime());
    InitMissions(day);
    InitBottomToggle();
    redrawn.Raise(day);
}

void UI_StartDashMission::InitTopChest() {
    const int points = SaveLoader::Inst->Get_StartDash7DayMissionTotalPoint();
    totalPointText->SetText(std::to_string(points));
    gaugeImage->fillAmount = CalcGaugeRate();

    int id = 0;
    for (const auto& button : uI_TreasureButtons) {
        button->SetOtherVal(++id);
        button->Init(GetChestOpenState(id, points), Chest(id).requirePoint,
                     [this, tagged = button] { ObtainItem(tagged->GetOtherVal()); });
        // The last chest shows its first reward as its picture, so that reward list must not be
        // empty.
        if (button == uI_TreasureButtons.back()) button->ChangeImage(Chest(id).rewardItems.at(0));
    }
}

float UI_StartDashMission::CalcGaugeRate() const {
    std::vector<int> thresholds;
    for (const StartDashMissionReward& chest : Table().missionRewardDatas) thresholds.push_back(chest.requirePoint);
    return SharedGaugeRate(thresholds, SaveLoader::Inst->Get_StartDash7DayMissionTotalPoint());
}

MissionStateType UI_StartDashMission::GetChestOpenState(int chestId, int nowPoint) {
    // A chest that requires 30 points is NoClear at 29 and Clear from 30 on, then ClearClaim once
    // the save has its claim.
    if (nowPoint < Chest(chestId).requirePoint) return MissionStateType::NoClear;
    return SaveLoader::Inst->Get_ClaimStartDashChestGetState(chestId) ? MissionStateType::ClearClaim
                                                                      : MissionStateType::Clear;
}

void UI_StartDashMission::InitMissions(int day) {
    // The list is emptied before the old rows are destroyed, so it does not keep references to
    // them while the new ones are added.
    for (const auto& row : std::exchange(uiContentLists, {})) row->GetNode().Destroy();
    for (const StartDashMissionData* mission : Table().missionDatas.Where(&StartDashMissionData::day, day)) {
        uiContentLists.push_back(
            Instantiate(uiContents, &*unitInstParentObj).GetComponent<UI_StartDashMissionContents>());
        uiContentLists.back()->Init(*mission);
    }
}

void UI_StartDashMission::InitBottomToggle() {
    const int eventDay = Carnival().GetElapsedDay() + 1;
    Log("7日間カーニバル:{0}日目", eventDay);
    int day = 0;
    for (const auto& tab : dayChangeToggleObj) {
        // On event day 3 this opens tabs 1 to 3 and leaves the rest locked.
        const bool isOpen = eventDay >= ++day;
        // The normal and highlighted colours only: the tab keeps its other colours.
        if (const auto tint = tab->GetComponent<QXButtonSimpleTint>()) {
            auto style = std::make_shared<QXSoButtonTint>(*tint->so);
            const float c = isOpen ? 1.0f : 0.5f;
            style->Idle.color = style->Hover.color = Color{c, c, c, 1};
            tint->so = std::move(style);
        }
        tab->SetInteractive(isOpen);
    }
}

void UI_StartDashMission::ObtainItem(int chestId) {
    // A copy, because the table row is const while ObtainSave works on items that can change. The
    // popup then shows these same items.
    std::vector<ItemElementData> items = Chest(chestId).rewardItems;
    // The items and the chest's claim mark go into one grouped save, so that a chest is not paid
    // out without being marked.
    SaveLoader::Inst->SaveTogether([&] {
        for (ItemElementData& item : items) item.ObtainSave();
        SaveLoader::Inst->Save_ClaimStartDashChest(chestId);
    });
    UI_GetItems::Inst->InitShow(items, false);
    Show();
}

void StartDash7DayMissionButton::Initialize() {
    const int day = DayByDeviceClock();
    if (day > kLastDay) GetNode().SetActive(false);
    notificationIcon->SetActive(std::ranges::any_of(Table().missionDatas, [day](const StartDashMissionData& row) {
        // A finished mission of a later day does not light the icon yet: on day 2, one that
        // belongs to day 3 is passed over.
        return row.day <= day && AwaitsClaim(row.id);
    }));
}

void StartDash7DayMissionButton::PushButton() {
    // Set before Show, so that closing the popup can refresh the screen it was opened from.
    UI_StartDashMission::Inst->parent = parent;
    UI_StartDashMission::Inst->Show();
}

}  // namespace duskrun
