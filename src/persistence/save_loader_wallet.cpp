/*
 * Changes and reads the player's stacks of currencies and items, along with rank and stamina
 * purchases. Changes to a stack go through AddToStack, which keeps the count within range; the
 * currency methods then raise their events, feed missions and report to analytics. Save_GetItem
 * sends each item to the method that knows its side effects. Methods that wait for the disk change
 * memory first, so other changes can come in before they resume.
 */
#include "data/data_base.h"
#include "persistence/records/bounded_count.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "persistence/stamina_manager.h"
#include "services/analytics/publisher_analytics.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

/// A change of 0 counts as a spend.
bool IsGain(int delta) { return delta > 0; }

// The direction goes into the flow and the amount is sent without its sign: a change of -30
// becomes a sink of 30.
void ReportFlow(const char* currency, int delta, int balance) {
    using PublisherAnalytics::Flow;
    PublisherAnalytics::ResourceFlow(IsGain(delta) ? Flow::Source : Flow::Sink, currency, std::abs(delta), balance);
}

int RequiredRankExp(int rank) { return DataBase::Inst->mSO_RankExpList.GetRequireRankExp(rank); }

}  // namespace

// An item without a stack counts as 0, and asking for it does not create one.
int SaveLoader::Get_ItemCount(int itemId) {
    const auto stack = FindRecord(Player().S_ItemDatas, &S_ItemData::itemId, itemId);
    return stack ? stack->count : 0;
}

/// Answers the new count. A save from before the item existed has no stack for it yet. A stack stops at the ends of its
/// range rather than wrapping round to the other end.
int SaveLoader::AddToStack(int itemId, int delta) {
    // A reference into the stack itself, so the assignment below is what changes the save.
    int& count = FindOrAddRecord(Player().S_ItemDatas, &S_ItemData::itemId, itemId)->count;
    return count = AddWithinRange(count, delta);
}

int SaveLoader::Get_StaminaData() { return Get_ItemCount(DataBase::STAMINA_ID); }

int SaveLoader::Get_CoinData() { return Get_ItemCount(DataBase::COIN_ID); }

int SaveLoader::Get_FreeGemData() { return Get_ItemCount(DataBase::GEM_ID); }

int SaveLoader::Get_RevivalCoinData() { return Get_ItemCount(DataBase::REVIVAL_COIN_ID); }

int SaveLoader::Get_RankExp() { return Get_ItemCount(DataBase::RANKEXP_ID); }

// Capped at 1, since a large gain can leave more experience than the current rank needs: 150 of
// 100 gives 1.0, not 1.5.
float SaveLoader::Get_RankExpRate() {
    return std::min(1.0f, static_cast<float>(Get_RankExp()) / static_cast<float>(RequiredRankExp(Player().rank)));
}

std::string SaveLoader::Get_StaminaRecoveryStartTime() { return Player().staminaRecoveryStartTime; }

void SaveLoader::Save_GetItem(const S_ItemData& item) {
    // These four have listeners or rules of their own, which a plain addition to the stack would
    // skip. Everything else, revival coins included, takes the default route.
    switch (item.itemId) {
        case DataBase::STAMINA_ID: Save_StaminaChange(item.count, true); break;
        case DataBase::RANKEXP_ID: Save_RankExpChange(item.count, true); break;
        case DataBase::COIN_ID: Save_CoinChange(item.count, true); break;
        case DataBase::GEM_ID: Save_FreeGemChange(item.count, true); break;
        default: AddItemAndReport(item);
    }
}

void SaveLoader::Save_GetItem(std::vector<S_ItemData> items) {
    SaveTogether([&] {
        for (const S_ItemData& item : items) Save_GetItem(item);
    });
}

// The item is taken by value because the coroutine can outlive the caller's object. Analytics
// hears of it only after the save has succeeded.
Task<> SaveLoader::AddItemAndReport(S_ItemData item) {
    const int total = AddToStack(item.itemId, item.count);
    co_await SaveAndWait();
    PublisherAnalytics::ItemObtained(std::to_string(item.itemId), total);
}

Task<> SaveLoader::Save_CoinChange(int delta, bool isSave) {
    AddToStack(DataBase::COIN_ID, delta);
    if (isSave) co_await SaveAndWait();

    // Read again: other changes may have come in during the wait.
    const int balance = Get_CoinData();
    if (IsGain(delta)) {
        coinsGained.Raise(balance, delta);
        // The mission total counts gains only, so spending coins never lowers it.
        if (SaveMission::Inst) SaveMission::Save7DayMissionCountUp_Coin(delta);
    } else {
        coinsSpent.Raise(balance, delta);
    }
    ReportFlow("Coin", delta, balance);
}

void SaveLoader::Save_FreeGemChange(int delta, bool isSave) {
    // Groups the balance and the mission totals that follow from it, which save on their own, into
    // one write.
    SaveTogether([&] {
        const int balance = AddToStack(DataBase::GEM_ID, delta);
        if (IsGain(delta)) {
            gemsGained.Raise(balance, delta);
            SaveMission::Save7DayMissionCountUp_TotalGetGem(delta);
        } else if (gemsSpent.HasListeners()) {
            gemsSpent.Raise(balance, delta);
            SaveAchieve_GemSpendTotal(-delta);
        }
        ReportFlow("Gem", delta, balance);
        if (isSave) Save();
    });
}

Task<> SaveLoader::Save_StaminaChange(int delta, bool isSave) {
    // Must be read before the stack changes, as the fall from full cannot be told afterwards.
    const bool wasFull = StaminaManager::IsStaminaFull();
    const int stamina = AddToStack(DataBase::STAMINA_ID, delta);

    // Stamped before any wait, or regeneration would count the time spent full and refund the stamina at once.
    const bool fellFromFull = wasFull && !StaminaManager::IsStaminaFull();
    // With a maximum of 30, going from 30 to 25 starts the wait now. Going on from 25 to 20 leaves
    // the start alone, so the time already waited still counts.
    if (fellFromFull) {
        const DateTime now = NtpDate::Now();
        Player().staminaRecoveryStartTime = ToDateText(now);
        // The running manager keeps its own copy of the start and reads the stored one only in
        // OnStart.
        if (StaminaManager::Inst) StaminaManager::Inst->recoveryStartTime = now;
    }

    // Regeneration adds its points one at a time, so a single point raises only staminaChanged.
    if (delta > 1) staminaGained.Raise();
    staminaChanged.Raise(stamina, delta);
    if (isSave) {
        co_await SaveAndWait();
    } else if (fellFromFull) {
        // A new start is stored even if the caller asked for no save.
        Save();
    }
}

void SaveLoader::Save_RankExpChange(int delta, bool isSave) {
    AddToStack(DataBase::RANKEXP_ID, delta);
    // The rank is settled before the announcement, so listeners to rankExpChanged see the new rank
    // and what is left of the experience.
    Save_JudgeRankChange(false);
    SaveAndAnnounceRankExp(isSave);
}

Task<> SaveLoader::SaveAndAnnounceRankExp(bool isSave) {
    if (isSave) co_await SaveAndWait();
    rankExpChanged.Raise();
}

// Raises the rank by at most one per call and carries the rest over: 130 experience with 100
// required leaves 30 on the next rank.
void SaveLoader::Save_JudgeRankChange(bool isSave) {
    PlayerSaveData& player = Player();
    const int required = RequiredRankExp(player.rank);
    if (Get_RankExp() >= required) {
        AddToStack(DataBase::RANKEXP_ID, -required);
        // Listeners receive the rank being left, as the increment follows, but the experience has
        // already been taken off.
        rankedUp.Raise(player.rank);
        player.rank++;
    }
    if (isSave) Save();
}

void SaveLoader::Save_RevivalCoinChange(int delta) { Save_ItemCount(DataBase::REVIVAL_COIN_ID, delta); }

// Adds changeCount to the stack rather than setting it, and raises no event.
void SaveLoader::Save_ItemCount(int itmId, int changeCount) {
    AddToStack(itmId, changeCount);
    Save();
}

// Stores the text only; a running StaminaManager keeps its own start time, which it advances
// before calling this.
void SaveLoader::Save_StaminaRecoveryTime(const std::string& recoveryStartTime) {
    Player().staminaRecoveryStartTime = recoveryStartTime;
    Save();
}

void SaveLoader::Save_AdBuyStaminaCount() {
    Player().shopBuyStaminaData.freeStaminaBuyCount++;
    Save();
}

void SaveLoader::Save_BuyStaminaCount() {
    Player().shopBuyStaminaData.staminaBuyCount++;
    Save();
}

}  // namespace duskrun
