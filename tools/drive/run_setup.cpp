/*
 * Prepares the save for one run and waits for play to start. EnterRun checks that the stage
 * exists, writes the stage and the outfit into the loaded record and then stores it;
 * UntilPlayBegins is the step after it. The outfit comes from a fixed best set, from a table by
 * stage or from the defaults, and Dress turns it into equipment records. Whatever throws on the
 * way does so before the save is written.
 */
#include "drive/run_setup.h"

#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "engine/scene/world.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

constexpr int kSlotCount = 6;
// From this number on, a stage is kept in exStageNum instead of selectedStageNum, and borrows its
// par gear from a main stage.
constexpr int kFirstEventStage = 101;

struct Piece {
    /// -1 leaves the slot empty. The weapon's slot takes the weapon of the run.
    int itemId = -1;
    Rarity rarity = Rarity::normal;
    int level = 1;
};

// Left at its defaults, an outfit is the weapon alone, normal and at level 1: the first piece has
// item 0 and the other five keep -1.
struct Outfit {
    /// By slot, the weapon's first.
    std::array<Piece, kSlotCount> pieces{{{0}}};
    int talents = 0;
    int spTalents = 0;
};

/// By stage, from 1: the best piece for each slot that the stages before have paid for, at the level their blueprints
/// and coins reach. docs/balance.md works out each row.
constexpr Outfit kPar[]{
    {},
    {{{{0, Rarity::normal, 6}, {101, Rarity::good, 1}, {}, {301, Rarity::normal, 6}, {}, {}}}, 9, 1},
    {{{{0, Rarity::normal, 9},
       {101, Rarity::good, 7},
       {201, Rarity::good, 1},
       {301, Rarity::normal, 6},
       {},
       {501, Rarity::good, 1}}},
     15,
     2},
    {{{{1, Rarity::better, 13},
       {101, Rarity::good, 7},
       {201, Rarity::good, 2},
       {301, Rarity::normal, 6},
       {401, Rarity::better, 2},
       {501, Rarity::good, 8}}},
     21,
     3},
    {{{{1, Rarity::better, 17},
       {102, Rarity::better, 8},
       {201, Rarity::good, 10},
       {304, Rarity::better, 7},
       {401, Rarity::better, 3},
       {501, Rarity::good, 9}}},
     27,
     4},
    {{{{1, Rarity::better, 21},
       {104, Rarity::excellent, 8},
       {201, Rarity::good, 10},
       {304, Rarity::better, 7},
       {401, Rarity::better, 11},
       {502, Rarity::excellent, 9}}},
     33,
     4},
};

// The ids come out as 1, 101, 201, 301, 401 and 501. Dress swaps the first for the weapon of the
// run, which still gets the legend rarity and level 80 set here.
Outfit Best() {
    Outfit best{.talents = 120, .spTalents = 19};
    for (int part = 0; part < kSlotCount; ++part) best.pieces.at(part) = {part * 100 + 1, Rarity::legend, 80};
    return best;
}

Outfit OutfitFor(const RunSetup& setup) {
    if (setup.gear == Gear::Max) return Best();
    if (setup.gear == Gear::None) return {};
    // Event stages have no rows of their own, so stage 101 is dressed like stage 2, although
    // HasParGear(101) is false.
    const int stage = setup.stage >= kFirstEventStage ? 2 : setup.stage;
    if (!HasParGear(stage)) {
        throw DriveError(fmt::format("There is no par gear for stage {}; add it to kPar", setup.stage));
    }
    // Stage 1 is row 0. The check above keeps out stage 0, which would turn into a huge index
    // here.
    return kPar[static_cast<size_t>(stage - 1)];
}

// Replaces all equipment of the record, so the ids given here cannot clash with older pieces. An
// id follows the slot, not the count: par gear for stage 2 fills slots 0, 1 and 3 and gets ids 1,
// 2 and 4.
void Dress(PlayerSaveData& player, const RunSetup& setup) {
    const Outfit outfit = OutfitFor(setup);
    player.talentLevel = outfit.talents;
    player.SPTalentLevel = outfit.spTalents;
    player.S_EquipItemDatas.clear();
    for (int part = 0; part < kSlotCount; ++part) {
        const Piece& piece = outfit.pieces.at(part);
        if (piece.itemId < 0) continue;
        player.S_EquipItemDatas.push_back(
            std::make_shared<S_EquipItemData>(S_EquipItemData{.id = part + 1,
                                                              .itemId = part == 0 ? setup.weapon : piece.itemId,
                                                              .part = part,
                                                              .rarity = piece.rarity,
                                                              .level = piece.level,
                                                              .isEquiped = true}));
    }
}

}  // namespace

// Follows the length of the table, so a new row at its end is enough to support one more stage.
bool HasParGear(int stage) { return stage >= 1 && stage <= static_cast<int>(std::size(kPar)); }

void EnterRun(Driver& driver, const RunSetup& setup) {
    driver.Until([] { return World::Current().SceneName() == kBattleScene; }, "the battle scene");
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    if (!stages.GetFloorData(setup.stage, 1) || !stages.Get_ChallengeLevelData(setup.stage, setup.challengeLevel)) {
        throw DriveError(fmt::format("There is no stage {} at challenge level {}", setup.stage, setup.challengeLevel));
    }

    PlayerSaveData& player = SaveLoader::Inst->Player();
    // The flag decides which of the two numbers is written; the other keeps its old value.
    player.isExStage = setup.stage >= kFirstEventStage;
    (player.isExStage ? player.exStageNum : player.selectedStageNum) = setup.stage;
    player.selectedChallengeLevel = setup.challengeLevel;
    Dress(player, setup);
    // Comes after Dress, so that it can change the outfit as well, and before Save, so that its
    // changes are stored.
    if (setup.edit) setup.edit(player);
    SaveLoader::Inst->Delete_StagePlayingData();
    SaveLoader::Inst->Save();
}

void UntilPlayBegins(Driver& driver) {
    driver.Until([] { return GameWatcher::Inst && GameWatcher::Inst->IsPlaying(); }, "play to begin");
}

}  // namespace duskrun
