#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/rows.h"
#include "engine/render/sprite.h"

// The smaller tables of a run: what lies on the field, experience and balance.

namespace duskrun {

/// Something that lies on the field to be picked up.
struct SO_ItemSetting {
    enum class ItemType {
        GetExp,
        GetCoin,
        GetHp,
        CollectExp,
        CollectCoin,
        Bom,
        Treasure,
        RandomEuip,
        RandomEnhance,
        BossTreasure,
    };

    int itemIndex = 0;
    std::string itemName;  ///< A working name.
    std::string itemDetail;
    ItemType Type = ItemType::GetExp;
    float Value = 0;  ///< The experience, coins or HP it gives.
    Sprite itemSprite;
    int particle_rareNumber = 0;  ///< Its glow, or -1.
    bool dropFromFieldBox = false;
    int dropRate = 0;  ///< Its weight in an item box.
};

struct SO_DB_Item {
    Rows<SO_ItemSetting> items;
    std::string gameClearGate;  ///< The address of the goal gate's template.

    const SO_ItemSetting* GetItemData(int itemIndex) const;
    std::vector<const SO_ItemSetting*> GetItemData_DropFieldBox() const;
};

/// Where item boxes may stand, for each kind of field: their spacing (`duration`) and distance from the hero.
struct SO_FieldBoxData {
    int free_duration_x = 0;
    int free_duration_y = 0;
    int free_distance_min = 0;
    int free_distance_max = 0;
    int moveY_duration_x = 0;
    int moveY_duration_y = 0;
    int moveY_distance_min = 0;
    int moveY_distance_max = 0;
    int col_MaxPoint_x = 0;
    int col_MaxPoint_y = 0;
    int col_duration_x = 0;
};

/// The experience that the hero needs to leave a level.
struct InGameExpData {
    int level = 0;
    float requiredExp = 0;
};

struct SO_InGameExpList {
    Rows<InGameExpData> inGameExpDatas;
};

/// The chance of each size of experience ball, in percent, until the stage's progress passes `timerRate`.
struct ExpDropRateData {
    float timerRate = 0;
    int dropRate_0 = 0;
    int dropRate_1 = 0;
    int dropRate_2 = 0;
    int dropRate_3 = 0;

    std::array<int, 4> dropRates() const { return {dropRate_0, dropRate_1, dropRate_2, dropRate_3}; }
};

struct ExpDropRateData_Count {
    int maxCount = 0;
    int dropRate = 0;
};

struct SO_ItemExpDropRate {
    Rows<ExpDropRateData> ExpDropRateDatas;
    Rows<ExpDropRateData_Count> ExpDropRateDatas_Counts;

    const ExpDropRateData* Get_ExpDropData(float timeRate) const;
    /// 100 for a counter above every row's.
    int Get_ExpDropRate_count(int counter) const;
};

/// Factors over the whole game.
struct SO_Balance {
    float expScale = 1;  ///< Of the experience that a level needs.
    float enemySpeedScale = 1;
    float enemyHealthScale = 1;
    float enemyFrequencyScale = 1;
    float enemyGenerateCountScale = 1;
};

/// The hero that the developer panel starts a stage with.
struct DEBUG_PlayerParameter {
    int stage = 0;
    int attack = 0;
    int hp = 0;
    int reduceDamage = 0;
    int cure = 0;
};

struct SO_DEBUG_PlayerParameter {
    Rows<DEBUG_PlayerParameter> DEBUG_PlayerParameters;

    const DEBUG_PlayerParameter* Get_PlayerParameter(int stageNum) const;
};

}  // namespace duskrun
