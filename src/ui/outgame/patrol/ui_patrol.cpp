/*
 * Works out what the patrol has gathered since the saved start time, shows it and pays it out.
 * InitializeActivate picks the rates by the player's stage progress and fills list_getItems, which
 * Push_GetReward later grants as it stands. The quick patrol works the same way with
 * list_QuickGetItems, filled by Push_ShowQuickReward. Both claims save inside SaveTogether and
 * then call InitializeActivate to redraw. That method has to run before the button handlers,
 * because it sets manager and mPatrolReward.
 */
#include "ui/outgame/patrol/ui_patrol.h"

#include "data/data_base.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/analytics/publisher_analytics.h"
#include "services/clock/ntp_date.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_home_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr Color kUsedUpTint{0.5f, 0.5f, 0.5f, 1};
constexpr Color kTooDearColor{1, 0, 0, 1};

DateTime PatrolStart() { return FromTickText(SaveLoader::Inst->Player().patrolRewardGetTime); }

void ShowCells(Node& holder, const std::vector<ItemElementData>& rewards) {
    for (const auto& cell : holder.GetComponentsInChildren<UI_ItemElement>(true)) cell->GetNode().Destroy();
    for (const ItemElementData& reward : rewards)
        Instantiate(DataBase::Inst->pfUIItemElement, &holder).GetComponent<UI_ItemElement>()->Init(reward);
}

// Both kinds of claim pay through here, so coins from either one count toward the patrol coin
// achievement.
void Grant(const std::vector<ItemElementData>& rewards) {
    for (const ItemElementData& reward : rewards) {
        if (reward.itemId == DataBase::COIN_ID) SaveLoader::Inst->SaveAchieve_PatrolCoin(reward.lvAmount);
    }
    UI_GetItems::Inst->InitObtainSaveShow(rewards, false);
}

}  // namespace

bool UI_Patrol::IsMaxTime() { return (NtpDate::Now() - PatrolStart()).Days() >= 1; }

// Coins and experience grow in steps of duration_rewardUpMin minutes, the item counts by whole
// hours. The integer division runs from left to right, so a rate of 90 with steps of 1 minute
// gives 90 / 60 = 1 a step, and 1 hour 30 minutes pay 90 + 30 = 120. An item rate of 0.5 pays 0
// after 1 hour and 1 after 2.
std::vector<ItemElementData> UI_Patrol::RewardsFor(int hours, int minutes) const {
    const auto byTheMinute = [&](int rate) {
        return hours * rate + rate * duration_rewardUpMin / kMinutesPerHour * (minutes / duration_rewardUpMin);
    };
    const auto byTheHour = [&](float rate) { return static_cast<int>(rate * static_cast<float>(hours)); };
    std::vector<ItemElementData> rewards{
        {.lvAmount = byTheMinute(mPatrolReward->GetRateCoin()), .itemId = DataBase::COIN_ID},
        {.lvAmount = byTheMinute(mPatrolReward->GetRateExp()), .itemId = DataBase::RANKEXP_ID},
        {.lvAmount = byTheHour(mPatrolReward->GetEnhanceItemCount()), .itemId = DataBase::RANDOMBLUEPRINT_ID},
        {.lvAmount = byTheHour(mPatrolReward->GetEquipItemCount()), .itemId = DataBase::EQUIP_RANDOM_ID},
    };
    // With zero amounts dropped, an empty list means that there is nothing to claim, which
    // Push_GetReward and redrawn rely on.
    std::erase_if(rewards, [](const ItemElementData& reward) { return reward.lvAmount <= 0; });
    return rewards;
}

void UI_Patrol::InitializeActivate(UI_HomeManager& home) {
    PublisherAnalytics::MenuOpened("UI_Patrol");
    manager = home;
    mPatrolReward = DataBase::Inst->mSO_PatrolReward.Get_PatrolRewardData(SaveLoader::Inst->GetMaxStageClearData());
    // Without reward data the popup is not opened, since the node is activated further down.
    if (!mPatrolReward) return;

    const DateTime now = NtpDate::Now();
    // A clock that reads earlier than the saved start counts as no time passed instead of a
    // negative span.
    const TimeSpan span = std::max(now - PatrolStart(), TimeSpan{});
    Log("[PatrolTimer] now:{0} // before:{1} // delta:{2}", ToDateText(now), ToDateText(PatrolStart()),
        span.TotalSeconds());
    const std::string& label = Localization::Translate("001_UI/Name/PatrolTimes");
    const std::string& hour = Localization::Translate("001_UI/Word/HourUnit");
    const std::string& minute = Localization::Translate("001_UI/Word/MinuteUnit");
    // From one full day on, the amounts and the text stay at rewardMaxHour, so 30 hours pay the
    // same as 24.
    if (span.Days() >= 1) {
        list_getItems = RewardsFor(rewardMaxHour, 0);
        tmp_patrolTime->SetText(fmt::format("{0} : {1}{2} 00{3}", label, rewardMaxHour, hour, minute));
    } else {
        list_getItems = RewardsFor(std::min(rewardMaxHour, span.Hours()), span.Minutes());
        tmp_patrolTime->SetText(fmt::format("{0} : {1}{2} {3}{4}", label, span.Hours(), hour, span.Minutes(), minute));
    }

    GetNode().SetActive(true);
    tmp_rate_coin->SetText(fmt::format("{0} / {1}", mPatrolReward->GetRateCoin(), hour));
    tmp_rate_exp->SetText(fmt::format("{0} / {1}", mPatrolReward->GetRateExp(), hour));
    ShowCells(*trans_getItemParent, list_getItems);
    quickPatrolButtonObj->SetActive(SaveLoader::Inst->Get_IsAlreadyUnlock("Quick"));
    redrawn.Raise(!list_getItems.empty());
}

void UI_Patrol::Push_GetReward() {
    // Returning here also keeps the start time, so minutes that have not earned anything yet go on
    // counting.
    if (list_getItems.empty()) return;
    // The list dates from the last redraw while the start time moves to the press, so the time in
    // between is not paid.
    SaveLoader::Inst->SaveTogether([this] {
        Grant(list_getItems);
        SaveLoader::Inst->Save_PatrolRewardGetTime_ToNow();
        SaveMission::SaveMissionCountUp_NormalPatrol();
    });
    InitializeActivate(*manager);
}

void UI_Patrol::Push_CloseButton() {
    GetNode().SetActive(false);
    Push_QuickPatrolCloseButton();
}

void UI_Patrol::Push_ShowQuickReward() {
    list_QuickGetItems = RewardsFor(rewardQuickhour, 0);
    quickPatrolParent->SetActive(true);
    tmp_quickRewardRestCount->SetText(
        fmt::format("{0} {1}", Localization::Translate("001_UI/Word/Remaining"), QuickPatrolsLeft()));
    quickRewardStaminaButtonImage->color = QuickPatrolsLeft() > 0 ? Color::White() : kUsedUpTint;
    tmp_quickRewardRequiredStamina->SetText(fmt::format("x {0}", quickPatrolRequiredStamina));
    tmp_quickRewardRequiredStamina->color =
        SaveLoader::Inst->Get_StaminaData() >= quickPatrolRequiredStamina ? Color::White() : kTooDearColor;
    ShowCells(*trans_QuickgetItemParent, list_QuickGetItems);
}

void UI_Patrol::Push_GetQuickPatrolButton() {
    SaveLoader& save = *SaveLoader::Inst;
    // Push_ShowQuickReward only tints the button and its cost when patrols or stamina run short,
    // so the refusal has to happen here.
    if (save.Get_StaminaData() < quickPatrolRequiredStamina || QuickPatrolsLeft() <= 0) {
        Log("Stamina is short!! stamina_Now:{0}", save.Get_StaminaData());
        return;
    }
    save.SaveTogether([&] {
        save.Save_StaminaChange(-quickPatrolRequiredStamina, true);
        save.Save_QuickPatrolFin_CountUp();
        SaveMission::SaveMissionCountUp_QuickPatrol();
        Grant(list_QuickGetItems);
    });
    // The patrol's start time is left alone, so the regular rewards keep gathering. The second
    // call refreshes the count, the cost and the list for the next press.
    InitializeActivate(*manager);
    Push_ShowQuickReward();
}

void UI_Patrol::Push_QuickPatrolCloseButton() {
    quickPatrolParent->SetActive(false);
    manager->Refresh();
}

int UI_Patrol::GetQuickPatrolCount() const {
    const SO_MonthlyPass& passes = DataBase::Inst->so_Shop_ItemList.monthlyPassItem;
    int count = quickPatrolCount;
    for (const std::string& code : {passes.monthlyPassName, passes.superMonthlyPassName}) {
        // A null lookup adds nothing: the default 3 with one pass worth 2 more gives 5.
        if (const auto* pass = passes.GetMonthlyPassItemData(code)) count += pass->addQuickPatrolCount;
    }
    return count;
}

int UI_Patrol::QuickPatrolsLeft() const {
    return GetQuickPatrolCount() - SaveLoader::Inst->Player().quickPatrolGetCount;
}

}  // namespace duskrun
