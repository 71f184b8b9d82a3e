/*
 * Runs the missions popup, whose daily, weekly and achievement tabs are drawn from the save and
 * the data tables. DrawTab picks the view and fills its rows, and a tap on a row or chest comes
 * back to UI_Mission as a claim coroutine. BeginClaim lets one claim run at a time across the
 * tabs; the claim writes to the save, and the tab is then redrawn from it. The tab may change or
 * the popup close while a claim waits, so the code after a wait reads the current state again.
 */
#include "ui/outgame/mission/ui_mission.h"

#include "data/data_base.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/helpers/texts.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"
#include "services/clock/ntp_date.h"
#include "ui/outgame/mission/icon_shower.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_home_manager.h"
#include "ui/widgets/ui_treasure_button.h"

namespace duskrun {

namespace {

constexpr int kChestPauseMs = 100;

const SO_Mission& Missions() { return DataBase::Inst->mSO_Mission; }

QXAudio2D_ClipSO* GainSound() { return DataBase::Inst->mSO_SoundData.outGameSoundListSo.se_ui_gem; }

// Fills the translated text, in which [A] stands for the larger unit and [B] for the smaller. With
// 5 hours and 20 minutes left, the daily text gets 5 and 20.
std::string Countdown(std::string_view term, int larger, int smaller) {
    return ReplaceAll(ReplaceAll(Localization::Translate(term), "[A]", std::to_string(larger)), "[B]",
                      std::to_string(smaller));
}

std::string DailyCountdown() {
    const DateTime now = NtpDate::Now();
    const TimeSpan left = SaveLoader::GetNextDayBoundary(now) - now;
    return Countdown("001_UI/Shop/RefreshTimer", left.Hours(), left.Minutes());
}

std::string WeeklyCountdown() {
    // The week is reckoned from the last day reset in the save and not from the present time, so
    // the countdown agrees with the reset that was really carried out.
    const DateTime lastReset = FromTickText(SaveLoader::Inst->Player().dayParameterInitializeDate);
    const DateTime sunday = SaveLoader::GetNearestDayOfWeek(lastReset, DayOfWeek::Sunday);
    // After a day reset on a Sunday, the week turns with the next one.
    const DateTime turn = SaveLoader::GetNextDayBoundary(std::max(lastReset, sunday.AddDays(-1)));
    // The turn may already have passed while the reset is still to come; the text then shows zero
    // and not a negative time.
    const TimeSpan left = std::max(turn - NtpDate::Now(), TimeSpan{});
    return Countdown("001_UI/Shop/RemainingTime", left.Days(), left.Hours());
}

// Translates the saved chest state into the one the buttons use. A chest without a record counts
// as locked, and a state other than locked or ready counts as claimed.
MissionStateType ChestState(int rewardId) {
    const auto chest = SaveLoader::Inst->Get_MissionRewardData(rewardId);
    if (!chest || chest->rewardState == S_MissionRewardData::kLocked) return MissionStateType::NoClear;
    return chest->rewardState == S_MissionRewardData::kReady ? MissionStateType::Clear : MissionStateType::ClearClaim;
}

/// Of each type, in the table's order of types, the easiest achievement not yet claimed.
std::vector<const AchieveData*> NextAchievements() {
    // Keeps the order of the table, which the map would lose by sorting its keys. It also lists
    // types whose achievements are all claimed; those have no entry in the map and are skipped at
    // the end.
    std::vector<AchieveType> types;
    std::map<AchieveType, const AchieveData*> easiest;
    for (const AchieveData& row : DataBase::Inst->mSO_Achieve.AchieveDatas) {
        if (!ListHolds(types, row.achieveType)) types.push_back(row.achieveType);
        if (SaveLoader::Inst->GetAchieveRewardObtained(row.id)) continue;
        // A new key starts as null and is filled by the next line, so the map ends up without null
        // entries. Of two rows with the same requirement, the earlier one stays.
        const AchieveData*& best = easiest[row.achieveType];
        if (!best || row.require < best->require) best = &row;
    }
    std::vector<const AchieveData*> next;
    for (const AchieveType type : types) {
        if (easiest.contains(type)) next.push_back(easiest[type]);
    }
    return next;
}

}  // namespace

void UI_MissionDetailUnit::UnitInitialize(const MissionData& missionData, UI_Mission& manager) {
    parent = manager;
    missionId = missionData.missionId;
    // The save must hold a record for the mission, since it is read without a test.
    const auto record = SaveLoader::Inst->Get_MissionStateData(missionId);
    ShowGoal(missionData.getPoint, missionData.GetLocDesc(), record->missionCount, missionData.requiredCount);
    ShowClaim(record->missionState == MissionStateType::Clear, record->missionState == MissionStateType::ClearClaim);
}

void UI_MissionDetailUnit::OnClickCallBack_Get() {
    const auto record = SaveLoader::Inst->Get_MissionStateData(missionId);
    // The state is read again at the tap, as it may have changed since the row was drawn.
    if (record->missionState != MissionStateType::Clear) return;
    parent->MissionPointGetCall(*record);
    Log("missionReward Get Call");
}

void UI_AchieveDetailUnit::UnitInitialize(const AchieveData& achievement, UI_Mission& manager) {
    parent = manager;
    achieveId = achievement.id;
    int now = UI_Mission::GetAchieveTargetValue(achievement.achieveType);
    int required = achievement.require;
    // A rarity is reached or not, so it is shown as 0 or 1 of 1 and not as a count of rarity
    // steps. Owning no equipment counts as not reached, whatever number `none` has.
    if (achievement.achieveType == AchieveType::EquipMaxRarity) {
        now = now != static_cast<int>(Rarity::none) && now >= required ? 1 : 0;
        required = 1;
    }
    // The count is capped for display: 130 of 100 is shown as 100 of 100.
    ShowGoal(achievement.reward, achievement.LocDescription(), std::min(now, required), required);
    // The claimed mark is never needed here, because NextAchievements leaves claimed achievements
    // out.
    ShowClaim(now >= required, false);
}

void UI_AchieveDetailUnit::OnClickCallBack_Get() { parent->AchievePointGetCall(achieveId); }

void UI_Mission::InitializeActivate(UI_HomeManager& home) {
    manager = home;
    GetNode().SetActive(true);
    PublisherAnalytics::MenuOpened("UI_Mission");
    DrawTab();
}

void UI_Mission::SelectTab(TabType type) {
    tabType = type;
    DrawTab();
}

void UI_Mission::Push_backGround() {
    GetNode().SetActive(false);
    // Claims may have changed what the home menu shows, so it is redrawn. `manager` is set by
    // InitializeActivate, so the popup must have been opened through that.
    manager->Refresh();
}

void UI_Mission::DrawTab() {
    const bool showsAchievements = tabType == TabType::achieve;
    missionTabView->SetActive(!showsAchievements);
    achieveTabView->SetActive(showsAchievements);
    showsAchievements ? InitializeAchieveTab() : InitializeData();
}

void UI_Mission::InitializeData() {
    const bool isDaily = tabType == TabType::daily;
    tmp_RestTime->SetText(isDaily ? DailyCountdown() : WeeklyCountdown());
    tmp_title->SetTerm(isDaily ? "001_UI/Mission/DailyMission" : "001_UI/Mission/WeeklyMission");
    nowPointtext->SetText(std::to_string(Points()));
    // A rise still running from a claim would go on writing to the gauge and overwrite the value
    // set next.
    gaugeRise_.Kill();
    image_pointGauge->fillAmount = Clamp01(static_cast<float>(Points()) / pointGaugeMax);
    DrawChests();
    DrawMissions();
}

int UI_Mission::Points() const {
    return tabType == TabType::daily ? SaveLoader::Inst->Get_MissionData_DailyPoint()
                                     : SaveLoader::Inst->Get_MissionData_WeeklyPoint();
}

void UI_Mission::DrawChests() {
    const auto chests =
        tabType == TabType::daily ? Missions().Get_MissionReward_Daily() : Missions().Get_MissionReward_Weekly();
    for (size_t index = 0; index < chests.size(); ++index) {
        // The callback keeps the id and not the index, so it still means the same chest after a
        // change of tab.
        const int id = chests[index]->id;
        list_ui_missionTresureUnits.at(index)->Init(ChestState(id), chests[index]->requiredPoint,
                                                    [this, id] { TresureGetCall(id); });
    }
}

// Rows are reused and only added to. If the daily tab has made 8 and the weekly tab needs 5, the
// last 3 are hidden and wait for the next change.
void UI_Mission::DrawMissions() {
    const auto missions =
        tabType == TabType::daily ? Missions().Get_MissionData_Daily() : Missions().Get_MissionData_Weekly();
    auto& rows = list_ui_missionDetailUnits;
    while (rows.size() < missions.size())
        rows.push_back(Instantiate(pf_ui_missionDetailUnit, &*trans_unitParent).GetComponent<UI_MissionDetailUnit>());
    for (size_t index = 0; index < rows.size(); ++index) rows[index]->GetNode().SetActive(index < missions.size());
    for (size_t index = 0; index < missions.size(); ++index) rows[index]->UnitInitialize(*missions[index], *this);
}

void UI_Mission::InitializeAchieveTab() {
    tmp_title->SetTerm("001_UI/Mission/Achievements");
    size_t used = 0;
    // Unlike the mission rows, these are not added to: there must be a row for each type with an
    // unclaimed achievement, or `at` throws.
    for (const AchieveData* achievement : NextAchievements())
        list_ui_achieveDetailUnits.at(used++)->UnitInitialize(*achievement, *this);
    for (size_t index = 0; index < list_ui_achieveDetailUnits.size(); ++index)
        list_ui_achieveDetailUnits[index]->GetNode().SetActive(index < used);
}

// Gives the player's present value for a type, in the unit of the table's `require`. Some values
// are running totals and others are read from the present save, such as the rank. A rarity comes
// as its number, which the row then turns into yes or no. A type without a case counts as 0.
int UI_Mission::GetAchieveTargetValue(AchieveType type) {
    using enum AchieveType;
    SaveLoader& save = *SaveLoader::Inst;
    const AchieveStatistics& totals = save.Player().achieveStatistics;
    switch (type) {
        case MainChapterClear: return save.GetMaxStageClearData();
        case LoginDay: return totals.loginDays;
        case MainStagePlay: return totals.mainStagePlayCount;
        case PlayerLevel: return save.Player().rank;
        case PatrolCoinTotal: return totals.patrolCoinTotal;
        case GemSpend: return totals.gemSpendTotal;
        case PayToStamina: return totals.payToStaminaCount;
        case EquipMaxLv: return save.GetEquipMaxLv();
        case EquipMaxRarity: return static_cast<int>(save.GetEquipMaxRarity());
        case EquipObtainTotal: return totals.equipObtainTotal;
        case ExcellentEquipTotal: return totals.excellentEquipTotal;
        case EquipMinLv: return save.GetEquipMinLv();
        case ChargeTotal: return totals.chargeTotal;
        case OpenGacha: return totals.openGachaCount;
        case EquipMergeTotal: return totals.equipMergeCount;
        case DefeatMonsterTotal: return totals.defeatMonsterTotal;
        case DefeatBossTotal: return totals.defeatBossTotal;
        case DailyChallenge: return totals.dailyChallengePlayCount;
    }
    return 0;
}

// Tests and takes the lock in one step. A true result obliges the caller to set the state back to
// idling, or later claims are refused.
bool UI_Mission::BeginClaim() { return std::exchange(currentState, State::Saving) == State::idling; }

void UI_Mission::EndClaim() {
    currentState = State::idling;
    // InitializeActivate would open the popup again, so it is skipped if the player closed it
    // during the claim.
    if (GetNode().IsActiveSelf()) InitializeActivate(*manager);
}

// Takes the record by value, since the coroutine still uses it after the caller has returned. The
// shower is not awaited and flies while the save is written; if the save fails, the tab is just
// redrawn.
Task<> UI_Mission::MissionPointGetCall(S_MissionData data) {
    if (!BeginClaim()) co_return;
    ShowerIcons(uI_SuckedStar, GetNode(), missioStarObj->Position(), GainSound());
    if (co_await SaveLoader::Inst->Save_ClaimMissionGetPoint(data)) {
        // From the save, since the tab may have changed and the rows with it.
        if (tabType != TabType::achieve) {
            DrawMissions();
            gaugeRise_ = TweenFillAmount(*image_pointGauge, Clamp01(static_cast<float>(Points()) / pointGaugeMax),
                                         animationTime_gaugeUp);
        }
        // EndClaim redraws the tab, which stops the rise, so the gauge gets its full time first.
        // The lock is held until then.
        co_await DelaySeconds(animationTime_gaugeUp);
    }
    EndClaim();
}

Task<> UI_Mission::TresureGetCall(int rewardId) {
    // The chest is tested before the lock is taken. The other way round, a tap on a chest that is
    // not ready would leave the state at Saving and block later claims.
    if (ChestState(rewardId) != MissionStateType::Clear || !BeginClaim()) co_return;
    std::vector<ItemElementData> items;
    for (const S_ItemData& stack : Missions().Get_MissionRewardItemData(rewardId)) items.emplace_back().Init(stack);
    // The chest's mark and its items are handed over within one SaveTogether call, so that the two
    // are kept in step.
    SaveLoader::Inst->SaveTogether([&] {
        SaveLoader::Inst->Save_MissionRewardGet({.rewardId = rewardId});
        UI_GetItems::Inst->InitObtainSaveShow(items, false);
    });
    // Shows the chest as claimed at once, before the pause and the full redraw.
    DrawChests();
    co_await Delay(kChestPauseMs);
    EndClaim();
}

Task<> UI_Mission::AchievePointGetCall(int achieveId) {
    if (!BeginClaim()) co_return;
    ShowerIcons(uI_SuckedGem, GetNode(), tfGemPos->Position(), GainSound());
    co_await SaveLoader::Inst->Save_ClaimAchieveGetPoint(achieveId);
    currentState = State::idling;
    // Redraws without activating the popup, so it stays closed if it was closed meanwhile. The
    // claimed achievement makes way for the next one of its type.
    DrawTab();
}

// Looks through the whole mission table, so a weekly mission lights the badge as well as a daily
// one. Achievements and chests are not counted.
void HomeMissionButton::Initialize() {
    notificationIcon->SetActive(std::ranges::any_of(Missions().missionDatas, [](const MissionData& row) {
        return SaveLoader::Inst->Get_MissionStateData(row.missionId)->missionState == MissionStateType::Clear;
    }));
}

}  // namespace duskrun
