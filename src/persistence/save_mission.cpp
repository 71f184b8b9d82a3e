/*
 * Translates game events into mission counts and seven-day event totals, all held by SaveLoader.
 * Daily and weekly missions are counted by key through Count, while the seven-day event is a
 * record in the player data that is changed in place and then saved. Both paths use
 * SaveLoader::Inst, which must exist before any of these calls. The component instance carries no
 * state; its presence only tells SaveLoader that coin gains should be counted.
 */
#include "persistence/save_mission.h"

#include "data/item_ids.h"
#include "persistence/saturating.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

/// The count is stored by the time this returns.
void Count(const char* missionId, int delta = 1) { SaveLoader::Inst->Save_MissionCount(missionId, delta); }

// Refers to the record inside the player data, so a change is in the save's memory at once and
// only needs storing.
StartDash7DayCarnival& SevenDays() { return SaveLoader::Inst->Player().startDash7DayCarnivalData; }

void SaveSevenDays() { SaveLoader::Inst->Save_StartDash7DayMission(SevenDays()); }

/// A total stops at the largest count, as the stacks that feed it do.
void AddToSevenDays(int StartDash7DayCarnival::* counter, int count) {
    // The pointer to member picks the total to raise, which lets one function serve each of the
    // event's counters.
    SaturatingAddTo(SevenDays().*counter, count);
    SaveSevenDays();
}

// A current rarity of none leaves the best untouched. The first real rarity replaces the kNoRarity
// marker outright, without comparing against it; after that the best can only rise.
void RaiseBestRarity(int& best, Rarity current) {
    if (current == Rarity::none) return;
    const int reached = static_cast<int>(current);
    best = best == StartDash7DayCarnival::kNoRarity ? reached : std::max(best, reached);
}

}  // namespace

// The first instance stays and a later one removes itself, so Inst is not redirected while it is
// set.
void SaveMission::OnCreate() {
    if (Inst) {
        Destroy();
    } else {
        Inst = this;
    }
}

// Sets the count to 1 instead of adding, so logging in repeatedly does not push it further.
void SaveMission::SaveMissionCountSet_Login() {
    SaveLoader::Inst->Save_MissionSetCount(MissionKeys::DAILYMISSION_LOGIN, 1);
}

void SaveMission::SaveMissionCountUp_MainChapterPlay() { Count(MissionKeys::DAILYMISSION_PLAYNORMALSTAGE); }

void SaveMission::SaveMissionCountUp_DailyStagePlay() { Count(MissionKeys::DAILYMISSION_PLAYDAILYSTAGE); }

// One purchase moves two missions, a daily and a weekly one, each under its own key.
void SaveMission::SaveMissionCountUp_PurchaseItem_DailyShop() {
    Count(MissionKeys::DAILYMISSION_PURCHASEDAILYSHOP);
    Count(MissionKeys::WEEKLYMISSION_DAILYSHOP);
}

void SaveMission::SaveMissionCountUp_OpenChest() {
    Count(MissionKeys::DAILYMISSION_OPENCHEST);
    Count(MissionKeys::WEEKLYMISSION_OPENCHEST);
}

void SaveMission::SaveMissionCountUp_NormalPatrol() { Count(MissionKeys::DAILYMISSION_PATROL); }

void SaveMission::SaveMissionCountUp_QuickPatrol() { Count(MissionKeys::DAILYMISSION_QUICKPATROL); }

void SaveMission::SaveMissionCountUp_GetStamina_ShopOrAd() { Count(MissionKeys::DAILYMISSION_RECOVERYENERGY); }

// Hands the task back so that the caller can wait for the count to be stored.
Task<> SaveMission::SaveMissionCountUp_EnhanceEquip() {
    return SaveLoader::Inst->Save_MissionCount(MissionKeys::DAILYMISSION_ENHANCEEQUIP, 1);
}

void SaveMission::SaveMissionCountUp_MergeEquip() { Count(MissionKeys::WEEKLYMISSION_SYNTHESIZE); }

void SaveMission::SaveMissionCountUp_ChargeAnyAmount() { Count(MissionKeys::DAILYMISSION_CHARGE); }

// Takes a number, so a run can report its defeats together with one call.
void SaveMission::SaveMissionCountUp_DefeatMonster(int addCount) {
    Count(MissionKeys::WEEKLYMISSION_DEFEATMONSTERS, addCount);
}

void SaveMission::SaveMissionCountUp_DefeatBoss(int addCount) {
    Count(MissionKeys::WEEKLYMISSION_DEFEATBOSS, addCount);
}

void SaveMission::Save7DayLoginCountUp(int count) { AddToSevenDays(&StartDash7DayCarnival::loginCount, count); }

void SaveMission::Save7DayMissionCountUp_DefeatMonster(int count) {
    AddToSevenDays(&StartDash7DayCarnival::totalEnemyDestroyCount, count);
}

void SaveMission::Save7DayMissionCountUp_Coin(int count) {
    AddToSevenDays(&StartDash7DayCarnival::totalGetCoinCount, count);
}

// Save_FreeGemChange calls this for gains within its grouped save, with the amount gained and not
// the new balance.
void SaveMission::Save7DayMissionCountUp_TotalGetGem(int count) {
    AddToSevenDays(&StartDash7DayCarnival::totalGetGemCount, count);
}

void SaveMission::Save7DayMissionOpenChestCount(int count) {
    AddToSevenDays(&StartDash7DayCarnival::totalOpenBoxCount, count);
}

// Compares with the stored bests, so swapping to weaker equipment takes nothing away. The four
// values are raised first and saved once.
void SaveMission::Save7DayMissionEquip() {
    SaveLoader& save = *SaveLoader::Inst;
    StartDash7DayCarnival& event = SevenDays();
    event.bestEquipMaxLevel = std::max(event.bestEquipMaxLevel, save.GetEquipMaxLv());
    // Fed by the lowest level, since that is the level each piece has reached: pieces at 5, 8 and
    // 10 give 5 here and 10 above.
    event.bestEquipAllMaxLevel = std::max(event.bestEquipAllMaxLevel, save.GetEquipMinLv());
    RaiseBestRarity(event.bestEquipMaxRarity, save.GetEquipMaxRarity());
    RaiseBestRarity(event.bestEquipAllRarity, save.GetEquipMinRarity());
    SaveSevenDays();
}

// Replaces the stored chapter without comparing, unlike the equipment bests, so the caller decides
// which chapter counts as best.
void SaveMission::Save7DayMissionBestClearChapter(int chapter) {
    SevenDays().bestClearChapter = chapter;
    SaveSevenDays();
}

void SaveMission::Save7DayMissionBestEquipTotalLevel(int level) {
    SevenDays().bestEquipMaxLevel = level;
    SaveSevenDays();
}

}  // namespace duskrun
