#pragma once

#include "data/data_base.h"
#include "support/home_test.h"
#include "ui/economy/equipment/ui_equip_manager.h"

namespace duskrun {

/// The home scene of a player who owns the starting weapon, as piece 0, and whatever a test adds.
class EquipmentTest : public HomeTest {
protected:
    static constexpr int kWhistle = 101, kAmber = 102, kOveralls = 301;

    static OwnedPiece Own(int itemId, Rarity rarity = Rarity::normal, int level = 1, int stars = 0) {
        SaveLoader::Inst->Save_GetEquipItem(itemId, rarity, level, stars);
        return Bag().back();
    }
    static SharedList<S_EquipItemData>& Bag() { return SaveLoader::Inst->Player().S_EquipItemDatas; }
    static UI_EquipManager& Menu() { return *FindObjectOfType<UI_EquipManager>(true); }

    void Show(MenuType menu) {
        UIOutGameManager::Inst->MainMenuChange(menu);
        driver->Wait(0.3f);
    }
    void OpenDetail(const OwnedPiece& piece) {
        driver->Tap(Menu().list_ui_euipItemElement.CellOf(piece->id)->GetNode());
        driver->Wait(0.3f);
    }
};

}  // namespace duskrun
