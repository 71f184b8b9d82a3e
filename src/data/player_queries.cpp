// The tables' operations that read or change the player's save.

#include <optional>

#include "data/data_base.h"
#include "persistence/records/player_save_data.h"
#include "persistence/save_loader.h"

namespace duskrun {

namespace {

/// A best rarity as a count that starts at 0 for nothing equipped, so that it can fill a gauge.
int RarityStep(int rarity) { return rarity == static_cast<int>(Rarity::none) ? 0 : rarity + 1; }

/// The player's progress on a seven-day mission; nothing for a kind that the game does not measure.
std::optional<NowMissionProgressData> Measure(const StartDashMissionData& mission) {
    const PlayerSaveData& player = SaveLoader::Inst->Player();
    const StartDash7DayCarnival& event = player.startDash7DayCarnivalData;
    const std::string& kind = mission.nameId;
    const auto count = [&](int now) { return NowMissionProgressData{now, mission.require}; };
    // Both sides are moved up by one so that 0 is left for nothing equipped: a best of better (2)
    // against a required excellent (3) reads 3 of 4, and normal against normal reads 1 of 1.
    const auto rarity = [&](int best) {
        return NowMissionProgressData{RarityStep(best), static_cast<int>(mission.requireRarity) + 1};
    };
    // The kind is matched exactly, case included. A new kind needs a line here, or its missions
    // show no progress of their own.
    if (kind == "login") return count(event.loginCount);
    if (kind == "clearMain") return count(SaveLoader::Inst->GetMaxStageClearData());
    if (kind == "level") return count(player.rank);
    if (kind == "evolve") return count(player.talentLevel);
    if (kind == "importantEvolve") return count(player.SPTalentLevel);
    if (kind == "defeatEnemy") return count(event.totalEnemyDestroyCount);
    if (kind == "openChest") return count(event.totalOpenBoxCount);
    if (kind == "totalCoin") return count(event.totalGetCoinCount);
    if (kind == "totalGetGem") return count(event.totalGetGemCount);
    if (kind == "equipLevel") return count(event.bestEquipMaxLevel);
    if (kind == "equipAllLevel") return count(event.bestEquipAllMaxLevel);
    if (kind == "equipRarity") return rarity(event.bestEquipMaxRarity);
    if (kind == "equipAllRarity") return rarity(event.bestEquipAllRarity);
    return std::nullopt;
}

}  // namespace

NowMissionProgressData SO_StartDashMission::GetNowPointProgressData(int day, std::string_view nameId) const {
    NowMissionProgressData progress;
    for (const StartDashMissionData& mission : missionDatas) {
        // There is no early exit, so a later row of the same day and kind replaces an earlier one:
        // with rows for 1 and 3 logins on one day, the 3 is reported. A kind that Measure does not
        // know leaves the progress as it was.
        if (mission.day == day && mission.nameId == nameId) progress = Measure(mission).value_or(progress);
    }
    return progress;
}

TalentBonus SO_TalentData::Get_TalentEnhanceData() const {
    // The talent level serves as the number of steps bought, counted from the top of the table.
    return BonusOfFirstSteps(SaveLoader::Inst->Player().talentLevel);
}

float PatrolReward::GetBonusRate() {
    constexpr float kWithPass = 1.05f;
    constexpr float kSuperPassExtra = 0.1f;
    const SO_MonthlyPass& passes = DataBase::Inst->so_Shop_ItemList.monthlyPassItem;
    // The passes add up: 1.05 with the first alone, 1.1 with the super pass alone, 1.15 with both.
    float rate = SaveLoader::Inst->GetPremiumPassState(passes.monthlyPassName) ? kWithPass : 1.0f;
    if (SaveLoader::Inst->GetPremiumPassState(passes.superMonthlyPassName)) rate += kSuperPassExtra;
    return rate;
}

void ChapterPackItemData::ObtainItem() const {
    const ItemElementData bundle{.lvAmount = blueprint, .itemId = ItemIds::RANDOMBLUEPRINT_ID};
    // Drawn once and kept, so that the blueprints granted below are also the ones announced at the
    // end.
    std::vector<ItemElementData> items = bundle.GetRandomBluePrints();
    const auto add = [&](int itemId, int amount) {
        if (amount > 0) items.push_back({.lvAmount = amount, .itemId = itemId});
    };
    add(ItemIds::GEM_ID, gem);
    add(ItemIds::COIN_ID, coin);
    add(ItemIds::NORMAL_KEY_ID, normalKey);
    add(ItemIds::RARE_KEY_ID, rareKey);

    SaveLoader& save = *SaveLoader::Inst;
    // The goods and the product code go in before Save, so the state it is given holds both. The
    // loop takes references, as granting may rewrite an item.
    save.SaveTogether([&] {
        for (ItemElementData& item : items) item.ObtainSave();
        save.Player().shopBuyChapterPack.push_back(productCode);
        save.Save();
    });
    // Raised after the purchase has gone into the save, and even when the list is empty.
    DataBase::Inst->chapterPackObtained.Raise(items);
}

}  // namespace duskrun
