/*
 * Describes the table types to Boost.Describe, so that generic code can walk their members and
 * enumerators by name at compile time. A listed member becomes a JSON key and a listed enumerator
 * becomes a word that a value may take, both spelled exactly as in C++. The lists are kept by
 * hand: a new member compiles without being listed, but is then not read, and its key in a file is
 * refused because the loader rejects unknown keys. The macros have to stand in the namespace of
 * the types they describe, and be included wherever those types are read from JSON.
 */
#pragma once

#include "data/master_tables.h"
#include "data/records/shared_records.h"

// The keys of the tables' JSON files, and the words of their enumerations. Rows that come from a sheet are left out.

namespace duskrun {

// The empty parentheses mean that no base classes are described; the last list holds the members.
// Renaming a member here also renames its key, so the JSON files must change with it. Members that
// another source fills stay off the lists: `SO_EnemyGenerate` names only `maxEnemyCount`, since
// its waves come from GenerateSettingNormal.csv, and `SO_SkillParameter` omits `LevelParameter`,
// whose rows come from SkillLevelParameter.csv. An enumerator added to a described enum must be
// added to its list too before a file can use the word.
BOOST_DESCRIBE_STRUCT(StageIconSetting, (), (stageIndex, sprite_stageIcon))
BOOST_DESCRIBE_ENUM(EnemySkillData::Kind, Nothing, DestinyBond, DeadTrap)
BOOST_DESCRIBE_STRUCT(EnemySkillData, (), (skillId, kind))
BOOST_DESCRIBE_STRUCT(SO_DB_Enemy, (), (enemySkills, enemyLayerIndex, flyEnemyLayerIndex))
BOOST_DESCRIBE_STRUCT(SO_EnemyGenerate, (), (maxEnemyCount))

BOOST_DESCRIBE_ENUM(SO_ItemSetting::ItemType, GetExp, GetCoin, GetHp, CollectExp, CollectCoin, Bom, Treasure,
                    RandomEuip, RandomEnhance, BossTreasure)
BOOST_DESCRIBE_STRUCT(SO_ItemSetting, (),
                      (itemIndex, itemName, itemDetail, Type, Value, itemSprite, particle_rareNumber, dropFromFieldBox,
                       dropRate))
BOOST_DESCRIBE_STRUCT(SO_DB_Item, (), (items, gameClearGate))
BOOST_DESCRIBE_STRUCT(SO_FieldBoxData, (),
                      (free_duration_x, free_duration_y, free_distance_min, free_distance_max, moveY_duration_x,
                       moveY_duration_y, moveY_distance_min, moveY_distance_max, col_MaxPoint_x, col_MaxPoint_y,
                       col_duration_x))
BOOST_DESCRIBE_STRUCT(SO_Balance, (),
                      (expScale, enemySpeedScale, enemyHealthScale, enemyFrequencyScale, enemyGenerateCountScale))

BOOST_DESCRIBE_ENUM(SO_Ani_DamageColor::ColorType, Normal, White, Red, Blue, Yellow, Green, Purple, Orange)
BOOST_DESCRIBE_STRUCT(SO_Ani_DamageColor, (),
                      (M_Normal, M_White, M_Red, M_Blue, M_Yellow, M_Green, M_Purple, M_Orange, duration_colorChange))
BOOST_DESCRIBE_STRUCT(SO_Ani_DamageUI, (), (time_feedIn, time_idlingDuration, length_moveY, time_feedOut))
BOOST_DESCRIBE_STRUCT(SO_Ani_EnemyDamage, (),
                      (scale_y_1, scale_x_1, time_ToScale_1, scale_y_2, scale_x_2, time_ToScale_2, scale_y_3, scale_x_3,
                       time_ToScale_3, time_ToScale_4_Ini))
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                    OutBounce, InOutBounce)
BOOST_DESCRIBE_STRUCT(SO_Ani_ItemGet, (),
                      (moveRadius, ease_goOut, time_moveToRadiusPoint, ease_goIn, time_toPlayer, value_distanceClac,
                       maxWaitTime))

BOOST_DESCRIBE_STRUCT(SO_SkillParameter, (),
                      (skillIndex, skillName, skillDetail, skillSprite, requiredEvolveSkillID, colorType, nockBackRate,
                       isEquipOnly, pf_attackObject, pf_attackObject_sub, maxLevel, skillName_Evo, skillDetail_Evo,
                       skillSprite_Evo, pf_attackObject_Evo))
BOOST_DESCRIBE_STRUCT(SO_DB_Skill, (), (skills))
BOOST_DESCRIBE_ENUM(PowerUpType, damageUp, guardUp, maxHPUp, cureHP, coolTimeDown, attackObjectSpeedUp,
                    attackLifeTimeUp, attackAreaUp, moveSpeedUp, itemGetAreaUp, ExpUp, CoinUp)
BOOST_DESCRIBE_STRUCT(SO_PowerUp, (),
                      (powerUpName, type, detail, spriteIcon, levelUpValue, maxLevel, cost, isExistIngame,
                       levelUpValue_ingame, maxLevel_ingame))
BOOST_DESCRIBE_STRUCT(SO_DB_PowerUp, (), (SO_PowerUps, SO_curePortion))

BOOST_DESCRIBE_STRUCT(ItemSpriteData, (), (itemId, sprite))
BOOST_DESCRIBE_STRUCT(ItemElementData, (), (rarity, lvAmount, itemId, starLv, equipPart))
BOOST_DESCRIBE_STRUCT(ShopItemPackElement, (), (itemId, rarity, amount))
BOOST_DESCRIBE_STRUCT(SO_ShopItemPack, (), (shopItemPacks))
BOOST_DESCRIBE_STRUCT(SO_MonthlyPassItemData, (),
                      (parentProductCode, productCode, purchaseObtainItem, dailyObtainItem, addQuickPatrolRate,
                       addQuickPatrolCount, addStaminaAmount))
BOOST_DESCRIBE_STRUCT(SO_MonthlyPass, (), (monthlyPassName, superMonthlyPassName, monthlyPassItemDatas))
BOOST_DESCRIBE_STRUCT(CoinShopPurchaseData, (), (productShelfId, rateTime, price))
BOOST_DESCRIBE_STRUCT(SO_Shop_ItemList, (), (firstPurchaseItem, monthlyPassItem, coinShopPurchaseDatas))
BOOST_DESCRIBE_STRUCT(ShopGemData, (), (productCode, amount))
BOOST_DESCRIBE_STRUCT(SO_Shop_Gems, (), (shopGemDatas))
BOOST_DESCRIBE_STRUCT(SO_ShopChapterPack_ItemList, (), (chapterPackSprite))
BOOST_DESCRIBE_STRUCT(SO_DailySale, (), (saleDayCount, saleWeeklyCount, saleMonthlyCount))
BOOST_DESCRIBE_STRUCT(SO_DailySalePrivilegeData, (), (requireCount, amount))
BOOST_DESCRIBE_STRUCT(SO_DailySalePrivilege, (), (dailySalePrivilegeDatas))
BOOST_DESCRIBE_ENUM(GachaLimitCeiling, None, Enable)
BOOST_DESCRIBE_STRUCT(GachaRarityRate, (), (rarity, rate))
BOOST_DESCRIBE_STRUCT(GachaData, (), (gachaName, gachaItems, gachaLimitCeiling, gachaLimitAmount, gachaLimitItems))
BOOST_DESCRIBE_STRUCT(SO_GachaData, (), (gachaDatas))
BOOST_DESCRIBE_STRUCT(ProductPrice, (), (productCode, price))
BOOST_DESCRIBE_STRUCT(SO_ProductPrices, (), (prices))

BOOST_DESCRIBE_STRUCT(SO_UI_EquipType, (), (spr_weapon, spr_pendant, spr_gloves, spr_clothes, spr_belt, spr_shoes))
BOOST_DESCRIBE_STRUCT(SO_UI_RarityColor, (),
                      (color_normal, color_good, color_better, color_excellent, color_epic, color_legend))
BOOST_DESCRIBE_STRUCT(SO_UI_RaritySprite, (),
                      (spr_normal, spr_good, spr_better, spr_excellent, spr_excellent_star, spr_epic, spr_epic_star,
                       spr_legend, spr_normal_small, spr_good_small, spr_better_small, spr_excellent_small,
                       spr_epic_small, spr_legend_small))

}  // namespace duskrun
