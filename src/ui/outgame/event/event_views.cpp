/*
 * Builds the views of two events, the seven-day missions and the daily stage, and binds their
 * buttons to the components that run them. The seven-day event is a popup on the overlay with a
 * point track, a mission list and day tabs. The daily event is a full page among the menus. Both
 * start hidden, and their components fill in the changing texts once they are shown.
 */
#include "data/data_base.h"
#include "framework/ui/button/simple_handlers.h"
#include "ui/outgame/event/ui_daily_event.h"
#include "ui/outgame/event/ui_start_dash_mission.h"
#include "ui/outgame/goal_views.h"
#include "ui/widgets/ui_sucked_item.h"

namespace duskrun {

namespace {

using namespace theme;

constexpr int kEventDays = 7;

void AddDayTabs(UI_StartDashMission& event, Node& body) {
    Node& row = AddRow(body, "Days", 6).Anchor(Anchor::Bottom).Size(920, 130);
    for (int day = 1; day <= kEventDays; ++day) {
        const auto tab =
            AddButton(row, fmt::format("Day{}", day), Accent::Plain, {.term = fmt::format("event_day_{}", day)})
                .Size(126, 120);
        tab->caption->textSize = kMinTextSize;
        // A day still locked rests in the disabled state, at half brightness.
        auto& tint = *tab->GetComponent<QXButtonSimpleTint>();
        // A copy for this tab alone: the style is held by a shared pointer, so writing into it
        // directly would also change any other button that holds the same one.
        auto style = std::make_shared<QXSoButtonTint>(*tint.so);
        style->Disable.color = Color{0.5f, 0.5f, 0.5f, 1};
        tint.so = std::move(style);
        // The day is captured by value because the loop variable is gone by the time of a press.
        // The event is captured by reference and has to outlive its tabs, which sit below its
        // node.
        tab->onClick.Bind([&event, day] { event.PushTab(day); });
        // Refresh raises this with the day it has drawn, so the accent follows the day shown,
        // whatever caused the redraw.
        event.redrawn.Bind(
            [tab, day](int shownDay) { tab->SetAccent(shownDay == day ? Accent::Main : Accent::Plain); });
        // The place in this list stands for the day: InitBottomToggle counts from 1 as it walks
        // the tabs.
        event.dayChangeToggleObj.push_back(tab);
    }
}

}  // namespace

UI_StartDashMission& BuildSevenDayEvent(Node& overlay) {
    auto& event = AddBox(overlay, "SevenDayEvent").Stretch().Add<UI_StartDashMission>();
    const auto popup =
        AddPopup(event.GetNode(), "SevenDays", {.title = "event_week", .size = {1000, 1600}, .accent = Accent::Second})
            .Hidden();
    popup->closeButton->onClick.Bind(event, &UI_StartDashMission::PushCloseButton);
    popup->outside->onClick.Bind(event, &UI_StartDashMission::PushCloseButton);
    // Show and PushCloseButton switch the popup alone. The component sits on the box around it and
    // is not switched off with it.
    event.enableTargetObj = popup;
    Node& body = *popup->body;

    // Sized by the reward table, because InitTopChest numbers the chests 1, 2, 3 and so on, and
    // looks up a reward for each number.
    const PointTrack track = AddPointTrack(body, DataBase::Inst->mSO_StartDashMission.missionRewardDatas.size());
    event.uI_TreasureButtons = track.chests;
    event.gaugeImage = track.fill;
    event.restTimeText = track.timeLeft;
    event.totalPointText = track.points;
    event.missionStarPos = track.star;
    event.missionStar = SuckedItemTemplate(PointTrack::kPointIcon);

    event.unitInstParentObj =
        AddScrollList(body, "DayMissions", 12).Stretch({0, kPointTrackHeight, 0, 140})->content->GetNode();
    // Run for each mission row that InitMissions creates. It must add UI_StartDashMissionContents,
    // which InitMissions fetches from the new node straight away.
    event.uiContents = [](Node& node) {
        node.SetName("DayMission");
        FurnishGoalRow(node.Add<UI_StartDashMissionContents>(), PointTrack::kPointIcon);
    };
    AddDayTabs(event, body);
    return event;
}

Node& BuildDailyEvent(Node& menus) {
    constexpr int kStage = UI_DailyEvent::GOLD_RUSH_STAGE_NUMBER;
    Node& page = AddBox(menus, "DailyEvent").Stretch();
    // Switched off before the component is added, since OnEnable uses the start button and the
    // count text, which are set further down.
    page.SetActive(false);
    auto& event = page.Add<UI_DailyEvent>();
    AddShowpiece(page, fmt::format("stages/stage_{}", kStage), 720, {0, 140});
    PopInWhenShown(AddRibbon(page, "Title", fmt::format("500_Stage/StageName/{}", kStage)).At(0, 640));
    event.timeRemainingText = AddTimeLeft(page, Anchor::Center, {0, 530});
    AddIconButton(page, "LeaveEvent", "icons/ui/back")
        .Anchor(Anchor::TopLeft)
        .At(36, -24)
        ->onClick.Bind(event, &UI_DailyEvent::OnClickBackButton);

    const auto panel = AddPanel(page, "Panel").At(0, -450).Size(960, 460);
    AddLabel(panel, "About", fmt::format("500_Stage/StageName/info/{}", kStage)).At(0, 134).Size(860, 120);
    const auto plays = AddImage(panel, "Plays", "ui/pill").At(0, 20).Size(520, 76);
    AddLabel(plays, "Label", "event_plays_left", kNumber.Left()).Stretch({36, 0, 110, 0});
    event.palyCountRemaining =
        AddText(plays, "Count", "", kHeading.Colored(kGold)).Anchor(Anchor::Right).At(-20, 0).Size(80, 70);
    event.startButton =
        AddButton(panel, "StartEvent", Accent::Main, {.term = "challenge_start", .icon = "icons/ui/play"})
            .At(0, -120)
            .Size(520, 140);
    event.startButton->onClick.Bind(event, &UI_DailyEvent::OnClickStartButton);
    return page;
}

}  // namespace duskrun
