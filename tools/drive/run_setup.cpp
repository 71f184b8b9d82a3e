#include "drive/run_setup.h"

#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "engine/scene/world.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

constexpr int kSlotCount = 6;
constexpr int kFirstEventStage = 101;

struct Outfit {
    /// How many slots are filled, the weapon's first.
    int pieces = 0;
    Rarity rarity = Rarity::normal;
    int level = 1;
    int talents = 0;
    int spTalents = 0;
};

/// By stage, from 1. docs/balance.md shows how the rewards of the stages before pay for each.
constexpr std::array<Outfit, 6> kPar{{
    {},
    {3, Rarity::normal, 3, 5, 0},
    {6, Rarity::normal, 6, 11, 1},
    {6, Rarity::good, 9, 18, 2},
    {6, Rarity::better, 12, 26, 3},
    {6, Rarity::excellent, 15, 34, 4},
}};
constexpr Outfit kBest{kSlotCount, Rarity::legend, 80, 120, 19};

Outfit OutfitFor(const RunSetup& setup) {
    if (setup.gear == Gear::Max) return kBest;
    if (setup.gear == Gear::None) return {};
    const int stage = setup.stage >= kFirstEventStage ? 2 : setup.stage;
    if (stage < 1 || stage > static_cast<int>(kPar.size())) {
        throw DriveError(fmt::format("There is no par gear for stage {}; add it to kPar", setup.stage));
    }
    return kPar[static_cast<size_t>(stage - 1)];
}

void Dress(PlayerSaveData& player, const RunSetup& setup) {
    const Outfit outfit = OutfitFor(setup);
    player.talentLevel = outfit.talents;
    player.SPTalentLevel = outfit.spTalents;
    player.S_EquipItemDatas.clear();
    for (int part = 0; part < std::max(outfit.pieces, 1); ++part) {
        const int itemId = part == 0 ? setup.weapon : part * 100 + 1;
        player.S_EquipItemDatas.push_back(std::make_shared<S_EquipItemData>(S_EquipItemData{.id = part + 1,
                                                                                            .itemId = itemId,
                                                                                            .part = part,
                                                                                            .rarity = outfit.rarity,
                                                                                            .level = outfit.level,
                                                                                            .isEquiped = true}));
    }
}

}  // namespace

void EnterRun(Driver& driver, const RunSetup& setup) {
    driver.Until([] { return World::Current().SceneName() == kBattleScene; }, "the battle scene");
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    if (!stages.GetFloorData(setup.stage, 1) || !stages.Get_ChallengeLevelData(setup.stage, setup.challengeLevel)) {
        throw DriveError(fmt::format("There is no stage {} at challenge level {}", setup.stage, setup.challengeLevel));
    }

    PlayerSaveData& player = SaveLoader::Inst->Player();
    player.isExStage = setup.stage >= kFirstEventStage;
    (player.isExStage ? player.exStageNum : player.selectedStageNum) = setup.stage;
    player.selectedChallengeLevel = setup.challengeLevel;
    Dress(player, setup);
    if (setup.edit) setup.edit(player);
    SaveLoader::Inst->Delete_StagePlayingData();
    SaveLoader::Inst->Save();
}

void UntilPlayBegins(Driver& driver) {
    driver.Until([] { return GameWatcher::Inst && GameWatcher::Inst->IsPlaying(); }, "play to begin");
}

}  // namespace duskrun
