/*
 * Builds the missions popup and hands its parts to UI_Mission, which draws into them later.
 * BuildMissions makes the hidden popup first, since the tab builders hang their nodes under its
 * body and store the references in the component's public fields. Daily and weekly missions share
 * one tab node and one point track, while achievements have a list of their own.
 */
#include "data/data_base.h"
#include "ui/outgame/goal_views.h"
#include "ui/outgame/mission/ui_mission.h"
#include "ui/widgets/ui_sucked_item.h"

namespace duskrun {

namespace {

using namespace theme;

constexpr const char* kGemIcon = "icons/item/gem";
constexpr float kTabsRoom = 136;
constexpr float kRowGap = 12;

void AddMissionTab(UI_Mission& missions, Node& body) {
    Node& tab = AddBox(body, "MissionTab").Stretch({0, 0, 0, kTabsRoom});
    missions.missionTabView = tab;
    const SO_Mission& table = DataBase::Inst->mSO_Mission;
    // The track serves both the daily and the weekly tab, so it is sized by the longer table: 5
    // daily and 7 weekly rewards would ask for 7 chests.
    const PointTrack track =
        AddPointTrack(tab, std::max(table.Get_MissionReward_Daily().size(), table.Get_MissionReward_Weekly().size()));
    missions.missioStarObj = track.star;
    missions.nowPointtext = track.points;
    missions.tmp_RestTime = track.timeLeft;
    missions.image_pointGauge = track.fill;
    missions.list_ui_missionTresureUnits = track.chests;
    missions.trans_unitParent =
        AddScrollList(tab, "MissionList", kRowGap).Stretch({0, kPointTrackHeight, 0, 0})->content->GetNode();
    missions.pf_ui_missionDetailUnit = [](Node& node) {
        node.SetName("Mission");
        FurnishGoalRow(node.Add<UI_MissionDetailUnit>(), PointTrack::kPointIcon);
    };
}

void AddAchievementTab(UI_Mission& missions, Node& body) {
    const auto list = AddScrollList(body, "AchievementList", kRowGap).Stretch({0, 0, 0, kTabsRoom});
    missions.achieveTabView = list;
    // Rows are made once in enum order, so a row's index in the list equals its AchieveType value.
    // DailyChallenge has to stay the last enumerator, or the types after it get no row.
    for (int type = 0; type <= static_cast<int>(AchieveType::DailyChallenge); ++type) {
        auto& row = AddBox(*list->content, "Achievement").Add<UI_AchieveDetailUnit>();
        FurnishGoalRow(row, kGemIcon);
        missions.list_ui_achieveDetailUnits.push_back(row);
    }
}

}  // namespace

UI_Mission& BuildMissions(Node& overlay, Node& gemCounter) {
    const auto popup =
        AddPopup(overlay, "Missions", {.title = "001_UI/Mission/DailyMission", .size = {1000, 1540}}).Hidden();
    auto& missions = popup.Add<UI_Mission>();
    popup->closeButton->onClick.Bind(missions, &UI_Mission::Push_backGround);
    popup->outside->onClick.Bind(missions, &UI_Mission::Push_backGround);
    missions.tmp_title = popup->title;
    missions.uI_SuckedStar = SuckedItemTemplate(PointTrack::kPointIcon);
    missions.uI_SuckedGem = SuckedItemTemplate(kGemIcon);
    missions.tfGemPos = gemCounter;
    AddMissionTab(missions, *popup->body);
    AddAchievementTab(missions, *popup->body);
    // The selected index is cast straight to TabType, so the entries must keep the order daily,
    // weekly, achieve.
    AddTabRow(
        *popup->body, "MissionTabs",
        {{"DailyTab", "mission_daily"}, {"WeeklyTab", "mission_weekly"}, {"AchievementTab", "mission_achievements"}})
        .Anchor(Anchor::Bottom)
        .StretchX()
        ->selected.Bind([&missions](int index) { missions.SelectTab(static_cast<UI_Mission::TabType>(index)); });
    return missions;
}

}  // namespace duskrun
