#pragma once

#include <string>
#include <vector>

#include "devtools/cheats/console_member.h"
#include "engine/scene/node.h"

namespace duskrun {

/// The cheats of the developer console. They act on the save and on the home scene's screens.
class DebugOptions : public Component {
public:
    static constexpr const char* OutGame_Category = "OutGame";
    static constexpr const char* SelectEquipGet_Category = "SelectEquipGet";

    /// With the name of a member whose value has changed.
    Event<const std::string&> OnPropertyChanged;

    /// What the console lists.
    std::vector<ConsoleMember> Members();

    static void Obtain50000Gold();
    static void Obtain10000Gem();
    static void ObtainManyItems();
    static void LockAll();
    static void UnLockAll();
    static void RankUp();
    static void ObtainImportantEvolveItem();
    static void ObtainGachaItem();
    static void ObtainRareGachaItem();
    static void AddDay7DayCarnival();
    static void AddRandomNormalEquip();
    static void AddMaterial();

    static int Coin();
    static int Gem();
    static int Stamina();
    static void SetCoin(int value);
    static void SetGem(int value);
    static void SetStamina(int value);

    // The equipment builder.

    /// Twenty plain pieces of the chosen kind, whatever level and rarity are chosen.
    std::string AddEquip() const;
    /// Steps to the nearest kind of equipment in the direction of the change, or to 0 past the last.
    void SetId(int value);
    /// No higher than the chosen rarity allows.
    void SetItemLevel(int value);
    void SetRare(int value);
    std::string ItemName() const;
    void GetItem() const;

private:
    int itemId = 0;
    int itemLv = 1;
    int itemRarity = 0;
    std::string itemName;
};

}  // namespace duskrun
