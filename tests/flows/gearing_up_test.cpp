/*
 * Changes a player's gear and talents through the home menus, restarts the game and checks that
 * the next run uses the result. Provide fills the save so that whichever part the chest gives can
 * be levelled and merged, and the test follows that one piece through wearing, levelling, merging
 * and levelling down. The expected attack and health depend on the piece's part, which is known
 * only once the chest is open.
 */
#include "battle/hero/player_manager.h"
#include "data/data_base.h"
#include "drive/run_setup.h"
#include "support/home_test.h"
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"
#include "ui/economy/equipment/ui_equip_manager.h"

namespace duskrun {
namespace {

constexpr int kStartingWeaponAttack = 100;
constexpr int kFirstTalentAttack = 4;
constexpr int kBaseHp = 100;

/// A key, some coins, and for whatever the chest holds: blueprints, and two plain pieces of its part.
void Provide(PlayerSaveData& player) {
    const auto hold = [&player](int itemId, int count) {
        FindOrAddRecord(player.S_ItemDatas, &S_ItemData::itemId, itemId)->count = count;
    };
    player.rank = 2;
    hold(DataBase::NORMAL_KEY_ID, 1);
    hold(DataBase::COIN_ID, 1000);
    for (int part = 0; part < kEquipPartCount; ++part) {
        hold(DataBase::ENHANCEITEM_BASEID + part, 3);
        for (const int copy : {1, 2}) {
            // The ids run on from part to part: 1 and 2 for part 0, 3 and 4 for part 1. Merge
            // finds the pieces by the same formula.
            AddRecord(player.S_EquipItemDatas,
                      {.id = part * 2 + copy, .itemId = part * 100 + 1, .part = part, .level = 1});
        }
    }
}

class GearingUp : public HomeTest {
protected:
    static UI_EquipManager& Menu() { return *FindObjectOfType<UI_EquipManager>(true); }

    void PressAll(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Press(name);
    }

    void PressCell(const EquipCellPool& list, int pieceId) {
        driver->Wait(0.4f);
        Node& cell = list.CellOf(pieceId)->GetNode();
        driver->ScrollTo(cell);
        driver->Tap(cell);
    }

    S_EquipItemData OpenChest() {
        // A single entry fixes the rarity of what the chest gives; the part is still open.
        DataBase::Inst->so_GachaData.gachaDatas[0].gachaItems = {{Rarity::normal, 1}};
        Press("ShopTab");
        Press("OpenNormal");
        driver->Until("ChestScreen");
        while (driver->IsShown("NextPiece")) driver->Tap("NextPiece");
        driver->TapWhenReady("CloseChest");
        DismissPopups(*driver);
        // The newest piece is taken to be the one with the highest id. It is returned as a copy,
        // so its id and part can still be read after the merge and the restart.
        return *std::ranges::max(Player().S_EquipItemDatas, {}, &S_EquipItemData::id);
    }

    void Merge(const S_EquipItemData& piece) {
        Press("OpenMerge");
        for (const int id : {piece.id, piece.part * 2 + 1, piece.part * 2 + 2}) {
            PressCell(Menu().mUI_EquipItemMergeManager->list_ui_euipItemElement, id);
        }
        Press("Ready/Merge");
        driver->TapWhenReady("MergeResult/Continue");
        Press("MergeFooter/Back");
    }
};

TEST_F(GearingUp, WhatIsDoneAtHomeShowsInTheNextRunAfterARestart) {
    Start({.clearedStages = 1, .edit = Provide});
    const S_EquipItemData piece = OpenChest();
    const std::string slot = fmt::format("Stage/Slot{0}Socket/Slot{0}", piece.part);
    Press("EquipTab");
    PressCell(Menu().list_ui_euipItemElement, piece.id);
    PressAll({"Wear", slot, "LevelUpMax", "EquipDetail/Panel/Close"});
    Merge(piece);
    PressAll({slot, "LevelDown", "ConfirmLevelDown"});
    DismissPopups(*driver);
    PressAll({slot, "LevelUp", "EquipDetail/Panel/Close", "TalentTab"});
    driver->Wait(1);
    Press("Step1/Talent");
    Press("Learn");

    driver->Relaunch();
    UntilHome(*driver);
    DismissPopups(*driver);
    EXPECT_EQ(Coins(), 1000 - 80 - 100);
    // Three blueprints less one for the last level-up: levelling down has given back what
    // LevelUpMax took.
    EXPECT_EQ(Count(DataBase::ENHANCEITEM_BASEID + piece.part), 2);
    // The starting weapon, two pieces for each part and the one from the chest, less the two used
    // up by the merge.
    EXPECT_EQ(Pieces(), 1 + 2 * kEquipPartCount + 1 - 2);
    Press("Start");
    UntilPlayBegins(*driver);

    const EquipItemParameter& stats = *DataBase::Inst->mSO_EquipItemParameter.OfPart(piece.part);
    // A weapon from the chest takes the place of the starting one, whose 100 attack then no longer
    // counts.
    int attack = kFirstTalentAttack + (piece.part == 0 ? 0 : kStartingWeaponAttack);
    int hp = kBaseHp;
    (stats.enhanceType == EnhanceType::attack ? attack : hp) += stats.good_base + stats.good_delta;
    EXPECT_EQ(Player_Manager::Inst->status_attack, attack);
    EXPECT_EQ(Player_Manager::Inst->status_hp, hp);
}

}  // namespace
}  // namespace duskrun
