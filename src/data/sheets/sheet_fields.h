/*
 * Describes records and enumerations to Boost.Describe, so that sheets can be read into them by
 * name without a parser for each. ReadRecords walks the fields listed for a row type and fills
 * those whose name equals a header cell, either as written or in its normalized form. Matching
 * goes by name, so the order of a list does not matter for reading a sheet. A column that matches
 * no listed field is passed over silently, and a field without a filled cell keeps its default.
 * The descriptions must be visible wherever ReadRecords is used with these types, and stand in the
 * types' own namespace, where Boost.Describe looks them up.
 */
#pragma once

#include "data/master_tables.h"
#include "data/records/shared_records.h"

// The columns of the sheets that are read by field name, and the words of their enumerations.

namespace duskrun {

// The words are compared with the trimmed cell, so they are part of the sheets' format, odd
// spellings such as `squeare` included. They must also be the declared members' names, or the
// macro does not compile. A cell that is no member but holds only digits and signs is cast as a
// number; other text throws. For fields, a normalized header has neither capitals nor underscores:
// "Stage" still finds `stage`, but `stageName` and `rate_0` need a header spelled exactly so.
// Renaming such a field therefore leaves its column unread, without an error.
BOOST_DESCRIBE_ENUM(StageType, Normal, daily_Coin, daily_Challenge)
BOOST_DESCRIBE_ENUM(ScrollType, Free, MoveOnlyX, MoveOnlyY, InCollider)
BOOST_DESCRIBE_STRUCT(StageData, (),
                      (stage, stageName, stageType, isActive, clearTimeCount, clearItemCoin, clearItemExp, baseHp,
                       baseAttack, randomItemCount, fieldNum, scrollType, BGM_normal, BGM_boss))
BOOST_DESCRIBE_STRUCT(FloorData, (), (stage, floor, floorUpTime, isLastFloor))
BOOST_DESCRIBE_STRUCT(ChallengeLevelData, (),
                      (stage, challengeLevel, speedUpRate, dropDownRate, attackUpRate, darkness, doubleBoss))
BOOST_DESCRIBE_STRUCT(DailyChallengeData, (), (index, type, isActive, description, notSelectIndex, value))
BOOST_DESCRIBE_STRUCT(StageRewardData, (), (stage, level, rewardNum, checkTime, itemID, count))

BOOST_DESCRIBE_ENUM(EnemyData::EnemyType, Normal, Elite, Boss, Wall)
BOOST_DESCRIBE_ENUM(EnemyData::MovingType, TargetPlayer, Random, StopAndGo)
BOOST_DESCRIBE_STRUCT(EnemyData, (),
                      (index, name, hpRate, increaseHp, timeGrowRateHP, damage_col, increaseDamage_col,
                       timeGrowRateDamage, obejctModelPath, EType, moveSpeed, increaseMoveSpeed, speed_NB, duration_NB,
                       MType, ignoreWall, digWallPow, dropItemIndex, dropCount, deadTrap, exSkill_1))
BOOST_DESCRIBE_ENUM(AttackUnitData::AttackType, bullet_line, bullet_allAround, bullet_ougi, bullete_hensa,
                    bullet_hensa_l, bullet_hensa_r, tackle, tackleBullet, tackleReadyLine, bullet_playerAroundRrandom,
                    bullet_playerAroundCircle, generateEnemy)
BOOST_DESCRIBE_ENUM(AttackUnitData::BulleteType, Normal, Reflect, PoisonTrap, Curve, Chase, Boomerang)
BOOST_DESCRIBE_ENUM(AttackUnitData::WeekType, None, Fire, Sword)
BOOST_DESCRIBE_STRUCT(AttackUnitData, (),
                      (index, stage, AType, createCount, damage, duration, BType, WType, speed, lifeTime, readyTime,
                       unitCreateCount, unitCreateDuration, attackObjectPath, deadAttackId))
BOOST_DESCRIBE_STRUCT(GenerateSettingNormal, (),
                      (stage, index, endTimer, enemyId_0, rate_0, enemyId_1, rate_1, enemyId_2, rate_2,
                       duration_generate, generateCount, radius))
BOOST_DESCRIBE_ENUM(GenerateSettingSpecial::Type, EnemyRush, EliteAppear, BossAppear, LinerMove)
BOOST_DESCRIBE_ENUM(GenerateSettingSpecial::WallType, circle, squeare)
BOOST_DESCRIBE_STRUCT(GenerateSettingSpecial, (),
                      (stage, index, checkTime, SP_type, enemyID_Elite, enemyID_boss, enemyID_boss2, hpRate_boss,
                       W_type, enemyCount_wall, wallSize, enemyID_wall, enemyID_liner, enemyCount_liner,
                       moveSpeed_liner))

BOOST_DESCRIBE_STRUCT(skillLevelParameter, (),
                      (skillId, level, damageRate, createCount, duration_generatingRestTime, duration_objCreate,
                       objectScale, moveSpeed, lifeTime, pf_attackObject, levelUpMassage))
BOOST_DESCRIBE_STRUCT(InGameExpData, (), (level, requiredExp))
BOOST_DESCRIBE_STRUCT(ExpDropRateData, (), (timerRate, dropRate_0, dropRate_1, dropRate_2, dropRate_3))
BOOST_DESCRIBE_STRUCT(ExpDropRateData_Count, (), (maxCount, dropRate))
BOOST_DESCRIBE_STRUCT(DEBUG_PlayerParameter, (), (stage, attack, hp, reduceDamage, cure))

BOOST_DESCRIBE_STRUCT(EquipItemData, (), (id, part, isSClass))
BOOST_DESCRIBE_ENUM(EnhanceType, attack, hp)
BOOST_DESCRIBE_STRUCT(EquipItemParameter, (),
                      (part, enhanceType, normal_base, normal_delta, good_base, good_delta, better_base, better_delta,
                       excellent_base, excellent_delta, excellent_levelUpRate_base, excellent_levelUpValue_delta,
                       epic_base, epic_delta, epic_levelUpRate_base, epic_levelUpValue_delta, legend_base, legend_delta,
                       baseupRate_SRank, maxLevel_normal, maxLevel_good, maxLevel_better, maxLevel_excellent,
                       maxLevel_epic, maxLevel_legend, maxLevel_delta))
BOOST_DESCRIBE_STRUCT(EquipEnhanceCost, (), (level, requiredCoin, requiredItem))
BOOST_DESCRIBE_STRUCT(EquipMergeCost, (),
                      (rarity, starLevel, requiredType, requiredCount, afterMergedRarity, afterMergedStarLevel))
BOOST_DESCRIBE_ENUM(EquipRaritySkill::CheckType, none, allTime, HP100, HP50_over, HP50_under, atDestroyEnemy,
                    atDestroyBoss, atDestroyEnemy_200times, atCure, atDamaged, atRevival, at60sec, at30sec,
                    barrierbreak, atSkillCont)
BOOST_DESCRIBE_ENUM(EquipRaritySkill::TargetType, player, allEnemy, normalEnemy, boss, enemyHP100, enemyInArea,
                    playerFollow, atPlayerPosi, atEnemyPosi, excellentSkill)
BOOST_DESCRIBE_ENUM(EquipRaritySkill::SkillType, attackUp, hpUp, cureRateUp, moveRateUp, criticalRateUp, killRateUp,
                    coolTimeDown, supportSkillUp, damageCut, createCircle, createExplode, cureHp, revival50, revival100,
                    barrier, excellentUp, excellentStackUp, excellentScaleUp, MoveRateDown, regen, criticalDamageUpRate)
BOOST_DESCRIBE_ENUM(EquipRaritySkill::EndType, none, HP100_under, HP50_over, HP50_under, damaged, waitTime)
BOOST_DESCRIBE_STRUCT(EquipRaritySkill, (),
                      (index, partId, rarity, checkType, targetType, skillType, endType, stackable, ignoreRarity, value,
                       lifeTime, createObjectName, damageRate, maxCount))

BOOST_DESCRIBE_STRUCT(RankExp, (), (rank, requiredExp))
BOOST_DESCRIBE_STRUCT(TalentData, (), (level, requiredPlayerRank, levelCheck, talentType, enhanceValue, cost))
BOOST_DESCRIBE_STRUCT(TalentType, (), (id, talentType, locNamePath, locDescPath, locFlavorTextPath))
BOOST_DESCRIBE_STRUCT(SPTalentData, (), (level, requiredPlayerRank, cost, baseTalentLv, talentName, value))
BOOST_DESCRIBE_STRUCT(PatrolReward, (), (chapterLevel, rateCoin, rateExp, enhanceItemCount, equipItemCount))
BOOST_DESCRIBE_STRUCT(MissionReward, (),
                      (id, requiredPoint, itemID_1, itemCount_1, itemID_2, itemCount_2, itemID_3, itemCount_3))
BOOST_DESCRIBE_ENUM(AchieveType, MainChapterClear, LoginDay, MainStagePlay, PlayerLevel, PatrolCoinTotal, GemSpend,
                    PayToStamina, EquipMaxLv, EquipMaxRarity, EquipObtainTotal, ExcellentEquipTotal, EquipMinLv,
                    ChargeTotal, OpenGacha, EquipMergeTotal, DefeatMonsterTotal, DefeatBossTotal, DailyChallenge)
BOOST_DESCRIBE_STRUCT(AchieveData, (), (id, achieveType, require, reward))

}  // namespace duskrun
