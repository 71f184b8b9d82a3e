#pragma once

#include <string>

#include "data/effect_tables.h"
#include "data/enemy_tables.h"
#include "data/equipment_tables.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/look_tables.h"
#include "data/mission_tables.h"
#include "data/progress_tables.h"
#include "data/run_tables.h"
#include "data/shop_tables.h"
#include "data/skill_tables.h"
#include "data/stage_tables.h"

namespace duskrun {

/// Every table of `content/tables/`. The game reaches them through `DataBase::Inst`.
/// A look-up scans its table from the top and gives the first match; a miss is logged and gives null, unless it says
/// otherwise. Rows live as long as the tables do.
struct MasterTables : ItemIds, MissionKeys {
    SO_EquipItemData mSO_EquipItemData;
    SO_EquipItemParameter mSO_EquipItemParameter;
    SO_EquipRaritySkill mSO_EquipRaritySkill;
    SO_ItemData mSO_ItemData;
    SO_EquipEnhanceCost mSO_EquipEnhanceCost;
    SO_EquipMergeCost mSO_EquipMergeCost;
    SO_Mission mSO_Mission;
    SO_AchieveData mSO_Achieve;
    SO_StartDashMission mSO_StartDashMission;
    SO_Shop_ItemList so_Shop_ItemList;
    SO_GachaData so_GachaData;
    SO_ShopChapterPack_ItemList so_ShopChapterPack_ItemList;
    SO_DailySale so_DailySale;
    SO_DailySalePrivilege so_DailySalePrivilege;
    SO_Shop_Gems shop_Gems;
    SO_ProductPrices so_ProductPrices;
    SO_RankExpList mSO_RankExpList;
    SO_TalentData mSO_TalentData;
    SO_PatrolReward mSO_PatrolReward;
    SO_InGameExpList mSO_InGameExpList;
    SO_DB_Enemy mSO_DB_Enemy;
    SO_EnemyGenerate mSO_Generate;
    SO_StageData mSO_StageData;
    SO_InGameMissionData mSO_InGameMissionData;
    SO_DB_Skill mSO_DB_Skill;
    SO_ItemExpDropRate mSO_ItemExpDropRate;
    SO_DB_PowerUp mSO_DB_PowerUp;
    SO_UI_RarityColor mSO_UI_RarityColor;
    SO_UI_RaritySprite mSO_UI_RaritySprite;
    SO_UI_EquipType mSO_UI_EquipType;
    SO_FieldBoxData mSO_FieldBoxData;
    SO_DEBUG_PlayerParameter mSO_DEBUG_PlayerParameter;
    SO_Balance mSO_Balance;

    // The battle's components are handed these when they are built.
    SO_DB_Item mSO_DB_Item;
    SO_Ani_DamageColor mSO_Ani_DamageColor;
    SO_Ani_DamageUI mSO_Ani_DamageUI;
    SO_Ani_EnemyDamage mSO_Ani_EnemyDamage;
    SO_Ani_ItemGet mSO_Ani_ItemGet;

    /// The icon of an item or a kind of equipment; empty for an unknown id.
    Sprite GetItemSprite(int id) const;
    /// Normal for anything that is not in the item table, equipment included.
    Rarity GetItemRarity(int id) const;
    /// Equipment is named in the player's language, an item as its row has it; empty for an unknown id.
    std::string GetItemName(int id) const;
    /// "Normal" to "Legend", in every language; empty for anything else.
    static std::string GetRarityText(Rarity rarity);
};

}  // namespace duskrun
