/*
 * Runs the daily event's page and the home button that opens it. Showing the page reads from the
 * save how many plays are left, a countdown runs while it is open, and starting saves the play
 * before the battle scene loads.
 */
#include "ui/outgame/event/ui_daily_event.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/ui/button/button.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"
#include "services/clock/ntp_date.h"
#include "services/scene_names.h"
#include "ui/outgame/ui_footer_manager.h"

namespace duskrun {

namespace {

constexpr int kPlaysPerDay = 2;

}  // namespace

void UI_DailyEvent::OnEnable() {
    PublisherAnalytics::MenuOpened("UI_DailyEvent");
    const int played = SaveLoader::Inst->Load_PlayerSaveData()->dailyEventPlayCount;
    startButton->SetInteractive(played < kPlaysPerDay);
    palyCountRemaining->SetText(std::to_string(kPlaysPerDay - played));
}

void UI_DailyEvent::OnUpdate() {
    const DateTime now = NtpDate::Now();
    // Time left until the next midnight by the NtpDate clock: at 21:30:15 it shows 02:29:45.
    const TimeSpan left = now.Date().AddDays(1) - now;
    timeRemainingText->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

Task<> UI_DailyEvent::OnClickStartButton() {
    if (std::exchange(isStarting_, true)) co_return;  // a second tap would use up the other play
    SaveLoader& save = *SaveLoader::Inst;
    // The play is spent here, before the battle loads, so leaving the battle early does not give
    // it back.
    save.Save_DailyEvent(save.Player().dailyEventPlayCount + 1);
    save.Save_GamePlayTotalCount();
    co_await save.Save_ExStageAndLevel(GOLD_RUSH_STAGE_NUMBER, 0);
    World::Current().LoadScene(kBattleScene);
}

void UI_DailyEvent::OnClickBackButton() {
    UIOutGameManager& shell = *UIOutGameManager::Inst;
    // With no menu remembered, the page just closes. Otherwise the value is cleared after use, so
    // a later close does not switch menus again.
    if (shell.temporarilyMenu != MenuType::none) {
        shell.MainMenuChange(shell.temporarilyMenu);
        shell.temporarilyMenu = MenuType::none;
    }
    GetNode().SetActive(false);
}

void HomeDailyEventButton::PushButton() {
    dailyEventView->SetActive(true);
    UIOutGameManager::Inst->TemporarilyHideAllMenu(true);
    UI_FooterManager::Inst->ShowOnlyBackButton([this] { OnClickBackButton(); });
}

void HomeDailyEventButton::OnClickBackButton() {
    dailyEventView->SetActive(false);
    UIOutGameManager::Inst->TemporarilyHideAllMenu(false);
}

}  // namespace duskrun
