/*
 * Follows enemies through their lives: the strength they spawn with, how they move, turn, dig,
 * take hits, squash and die, and how a pooled instance starts over without traces of the life
 * before. Many expected figures rest on the shipped tables, so the helpers at the top build
 * failure texts that name the rows and cells behind a figure with their present values. Tests that
 * need exact timing step the driver frame by frame.
 */
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "battle/creature_model.h"
#include "battle/field/digable_rock.h"
#include "battle/field/digable_rock_manager.h"
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_generator.h"
#include "data/records/enum_names.h"
#include "data/sheets/sheet_fields.h"
#include "enemies/e_effect.h"
#include "enemy_test.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun {
namespace {

using EnemyLife = EnemyTest;
using EnemyType = EnemyData::EnemyType;

/// Names cells of an enemy's row by the columns of EnemyData.csv: "hpRate 3, increaseHp 3".
std::string Cells(const EnemyData& row, const std::vector<std::string_view>& columns) {
    // Keeps the order of the columns asked for, since each one goes through all public members of
    // the row in search of its name.
    std::vector<std::string> cells;
    for (const std::string_view column : columns) {
        const std::size_t before = cells.size();
        boost::mp11::mp_for_each<boost::describe::describe_members<EnemyData, boost::describe::mod_public>>(
            [&](auto member) {
                if (column != member.name) return;
                const auto& value = row.*member.pointer;
                // A plain if would have to compile the formatting of numbers for enums too, which
                // fmt refuses without a formatter of their own.
                if constexpr (std::is_enum_v<std::decay_t<decltype(value)>>) {
                    cells.push_back(fmt::format("{} {}", column, EnumName(value)));
                } else {
                    cells.push_back(fmt::format("{} {}", column, value));
                }
            });
        // No cell was added, so the name matches no member. The failure is not fatal, and the text
        // is still built.
        if (cells.size() == before) ADD_FAILURE() << "EnemyData.csv has no column " << column;
    }
    return fmt::format("{}", fmt::join(cells, ", "));
}

/// Says where a figure that a test expects of an enemy comes from, so that a designer who changed the tables knows
/// which figure of the test follows the change: the enemy's row in EnemyData.csv with the cells that count, as they
/// are now, and what else of the shipped tables counts.
std::string Source(std::string_view figure, const E_controller& enemy, const std::vector<std::string_view>& columns,
                   const std::vector<std::string>& others = {}) {
    const EnemyData& row = *enemy.mSO_Enemy_this;
    std::string from = fmt::format("its row in EnemyData.csv, index {} ({})", row.index, Cells(row, columns));
    // One source gives "row and A", two give "row, A and B".
    for (std::size_t i = 0; i < others.size(); ++i) from += (i + 1 < others.size() ? ", " : " and ") + others[i];
    return fmt::format(
        "What this test expects of {}'s {} is worked out from {}; the test and the code set the rest. When these were "
        "changed on purpose, work the test's figure out again from them.",
        row.name, figure, from);
}

/// The cells of EnemyData.csv that an enemy's health is worked out from, which depend on its type.
std::vector<std::string_view> HealthColumns(const E_controller& enemy) {
    switch (enemy.mSO_Enemy_this->EType) {
        case EnemyType::Normal: return {"EType", "hpRate", "increaseHp", "timeGrowRateHP"};
        case EnemyType::Elite: return {"EType", "hpRate", "increaseHp"};
        case EnemyType::Boss: return {"EType", "increaseHp"};
        case EnemyType::Wall: break;
    }
    return {"EType", "hpRate"};
}

std::string StageBaseHp() {
    const StageData& stage = *GameWatcher::Inst->mStageData;
    return fmt::format("the baseHp of stage {} in StageData.csv ({})", stage.stage, stage.baseHp);
}

/// A rate of the run's challenge level, as the rows of ChallengeLevel.csv hold it.
std::string ChallengeRate(std::string_view column, float ChallengeLevelData::* rate) {
    // The name and the member are passed separately and must be of the same column, or the text
    // would show one with the value of the other.
    const ChallengeLevelData& level = *GameWatcher::Inst->mChallengeLevelData;
    return fmt::format("the {} of stage {}, level {} in ChallengeLevel.csv ({})", column, level.stage,
                       level.challengeLevel, level.*rate);
}

std::string Balance(std::string_view key, float value) {
    return fmt::format("the {} of balance.json ({})", key, value);
}

TEST_F(EnemyLife, StrengthFollowsTheRowTheMinuteAndTheChallenge) {
    ChallengeLevelData challenge = *Watcher().mChallengeLevelData;
    challenge.attackUpRate = 0.5f;
    // The run now points at a local copy, so the shipped row has to be put back before the test
    // returns. The checks in between must stay EXPECTs: a failing ASSERT would leave at once, with
    // the run still pointing at a dead local.
    const ChallengeLevelData* shipped = std::exchange(Watcher().mChallengeLevelData, &challenge);
    Watcher().minuteCounter = 1;
    Spawner().bossHpRate = 100;
    Spawner().Set_EliteEnhanceRate(0.25f);
    DataBase::Inst->mSO_Balance.enemyHealthScale = 2;
    const struct {
        int enemyId, hp, touch, bullet;
    } cases[] = {{kGloop, 180, 30, 20}, {kTusker, 6000, 75, 25}, {kKingGloop, 3000, 60, 20}};
    for (const auto& test : cases) {
        const E_controller& enemy = *Spawner().Spawn(test.enemyId, {30, 0});
        EXPECT_EQ(enemy.mE_HP->Hp, test.hp) << Source("health", enemy, HealthColumns(enemy), {StageBaseHp()});
        EXPECT_EQ(enemy.mE_Attack->damage_col, test.touch)
            << Source("touch damage", enemy, {"EType", "damage_col", "increaseDamage_col", "timeGrowRateDamage"});
        EXPECT_EQ(enemy.mE_Attack->damage_base, test.bullet)
            << Source("bullet damage", enemy, {"EType", "timeGrowRateDamage"});
    }
    Watcher().mChallengeLevelData = shipped;
}

TEST_F(EnemyLife, HitsTakeTheHerosBonusesAndFlash) {
    Player_EquipRaritySkillManager& bonuses = *Hero().mPlayer_EquipRaritySkillManager;
    bonuses.attackUpRate_enemyHp100 = 0.5f;
    bonuses.attackUpRate_enemy = 0.2f;
    bonuses.attackUpRate_boss = 1;
    // Set before the enemies are posted, and high enough for them to survive both hits.
    Spawner().enemyBaseHp = 1000;
    // The first hit meets an enemy at full health and gains that bonus too. A common one takes 100
    // x 1.2 x 1.5 = 180 and then 100 x 1.2 = 120. The elite falls under the boss bonus in place of
    // the common one: 100 x 2 x 1.5 = 300, then 200.
    for (const auto& [enemyId, first, second] : {std::tuple{kGloop, 180, 120}, {kTusker, 300, 200}}) {
        E_controller& enemy = Post(enemyId, {30, 0});
        const SpriteRenderer& part = *enemy.mE_Model->mE_ModelConnect->changeSpriteRenderers->parts.front();
        Hit(enemy, 100);
        EXPECT_EQ(enemy.mE_HP->Hp_max - enemy.mE_HP->Hp, first);
        Hit(enemy, 100);
        EXPECT_EQ(enemy.mE_HP->Hp_max - enemy.mE_HP->Hp, first + second);
        EXPECT_GT(part.flash, 0.5f);
        driver->Step(2);
        EXPECT_EQ(part.flash, 0);
    }
}

TEST_F(EnemyLife, DiesOnceAfterItsKnockBackAndReturnsToThePool) {
    E_controller& enemy = Post(kGloop, {30, 0});
    SCOPED_TRACE(
        Source("knock-back, death and drop", enemy, {"speed_NB", "duration_NB", "dropItemIndex", "dropCount"}));
    EXPECT_TRUE(Hit(enemy, 1000, 2));
    EXPECT_FALSE(Hit(enemy, 1000));
    Spawner().GetBom_EnemyDeadCall();
    // Counted from the killing hit: at 0.3 s the knock-back has carried it from x 30 past 35 and
    // no kill is counted yet; at 1.1 s the kill counts, but the instance is still in use; at 1.25
    // s it can be handed out again. The second hit and the bomb must not start another death.
    Wait(0.3f);
    EXPECT_GT(Where(enemy).x, 35);
    EXPECT_EQ(Watcher().killCount, 0);
    Wait(0.8f);
    EXPECT_EQ(Watcher().killCount, 1);
    EXPECT_FALSE(enemy.isReusable);
    Wait(0.15f);
    EXPECT_TRUE(enemy.isReusable);
    EXPECT_EQ(Spawner().ActiveEnemyCount, 0);
    const auto& pickups = ItemGenerator::Inst->list_itemContPool;
    EXPECT_EQ(std::ranges::count_if(pickups, [](const auto& item) { return item->GetNode().IsActive(); }), 1);
}

TEST_F(EnemyLife, PlaysItsDeathPuffAtEachDeathAndCarriesNoneWhileAlive) {
    E_controller& enemy = Post(kGloop, {20, 0});
    // Counts hidden particle systems too, so that a puff left behind switched off would show.
    const auto bursts = [&] { return enemy.GetNode().GetComponentsInChildren<ParticleSystem>(true).size(); };
    const std::size_t alive = bursts();
    for (const int life : {1, 2}) {
        SCOPED_TRACE(life);
        Hit(enemy, 1000);
        Until([&] { return enemy.mE_Effect->particle_dead && enemy.mE_Effect->particle_dead->ParticleCount() > 0; });
        EXPECT_EQ(bursts(), alive + 1);
        // Waits for both, the enemy's return to its pool and the puff's leaving the enemy, without
        // relying on which comes first.
        Until([&] { return enemy.isReusable && !enemy.mE_Effect->particle_dead; });
        ASSERT_EQ(&Post(kGloop, {20, 0}), &enemy);
        EXPECT_EQ(bursts(), alive);
    }
}

TEST_F(EnemyLife, ADashThatOutlastsItDisturbsNeitherTheCorpseNorTheNextEnemy) {
    E_controller& enemy = Post(kGloop, {60, 0});
    // The end of the first dash comes at 0.3 s, when the enemy is already dead; it must not set
    // the state back to Normal. The second is long enough that its end may reach into the next
    // life, where it must not cut short the new dash of 2000 ms.
    enemy.mE_Move->AttackMove(10, 300);
    enemy.mE_Move->AttackMove(10, 1200);
    Hit(enemy, 1000);
    Wait(0.5f);
    EXPECT_EQ(enemy.mE_Move->currentMoveState, MoveState::Dead);
    Until([&] { return enemy.isReusable; });
    ASSERT_EQ(&Post(kGloop, {60, 0}), &enemy);
    enemy.mE_Move->AttackMove(10, 2000);
    Wait(1);
    EXPECT_EQ(enemy.mE_Move->currentMoveState, MoveState::Attack_tackle);
    EXPECT_THAT(Where(enemy), IsNear(Vec2(59, 0), 0.2)) << "it stays where it was put";
}

TEST_F(EnemyLife, IsDrivenOnceShownAndAgainWhenReusedEvenWhileItsPoolIsHidden) {
    // Hidden above it, the enemy's own enable hooks stay silent; its drive must follow its own switch regardless.
    Spawner().trans_enemyPool->SetActive(false);
    const Ref<E_controller> enemy = Spawner().Spawn(kGloop, {30, 0});
    for (const Vec2& side : {Vec2(0, 30), Vec2(0, -30)}) {
        SCOPED_TRACE(side.y);
        // Asks for the enemy's own switch, since IsActive would stay false under the hidden pool.
        // For the same reason the test spawns without Post, whose wait could not be met.
        Until([&] { return enemy->GetNode().IsActiveSelf(); });
        enemy->GetNode().SetPosition(side);
        driver->Step(1);
        EXPECT_THAT(enemy->mE_Move->moveVector, IsNear(-Normalized(side), 1e-4)) << "it turns to chase the hero";
        Retire(*enemy);
        ASSERT_EQ(Spawner().Spawn(kGloop, {30, 0}).Get(), enemy.Get());
    }
    Spawner().trans_enemyPool->SetActive(true);
}

TEST_F(EnemyLife, MovesAtItsRowsSpeedInItsOwnWay) {
    // One enemy on each half axis, so that chasing the hero shows as a velocity along a single
    // axis.
    const E_controller& chaser = Spawn(kGloop, {60, 0});
    const E_controller& slowed = Spawn(kGloop, {-60, 0});
    const E_controller& hopper = Spawn(kHopper, {0, 60});
    const E_controller& bat = Spawn(kBat, {0, -60});
    slowed.mE_HP->AddDebuff(IDamagable::DebuffType::SpeedDown, 0.5f);
    const auto speed = [](const E_controller& enemy) {
        return Source("speed", enemy, {"MType", "moveSpeed", "increaseMoveSpeed"},
                      {ChallengeRate("speedUpRate", &ChallengeLevelData::speedUpRate),
                       Balance("enemySpeedScale", DataBase::Inst->mSO_Balance.enemySpeedScale)});
    };
    Wait(1.5f);
    EXPECT_THAT(chaser.mE_Move->RB->Velocity(), IsNear(Vec2(-4, 0), 0.05)) << speed(chaser);
    EXPECT_THAT(slowed.mE_Move->RB->Velocity(), IsNear(Vec2(2, 0), 0.05)) << speed(slowed);
    EXPECT_THAT(hopper.mE_Move->RB->Velocity(), IsNear(Vec2(0, -7), 0.05)) << speed(hopper);
    EXPECT_THAT(bat.mE_Move->RB->Velocity(), IsNear(Vec2(0, 6), 0.05)) << speed(bat);
    Wait(2.3f);
    // At 3.8 s the hopper is between leaps and creeps at a tenth of its 7. The bat has left its
    // straight line but still heads for the hero within 30 degrees.
    EXPECT_THAT(hopper.mE_Move->RB->Velocity(), IsNear(Vec2(0, -0.7f), 0.05)) << speed(hopper);
    EXPECT_NE(bat.mE_Move->moveVector.x, 0);
    EXPECT_NEAR(AngleOf(bat.mE_Move->moveVector), 90, 30);
}

TEST_F(EnemyLife, KeepsAFacingThatItTookDuringASquash) {
    E_controller& enemy = Post(kGloop, {30, 0});
    Hit(enemy, 1);
    // The enemy is now on the other side of the hero and must face the other way. A squash that
    // returned to the scale it began with would end at (1, 1) and undo the turn.
    enemy.GetNode().SetPosition({-30, 0});
    Wait(0.5f);
    EXPECT_EQ(enemy.mE_Model->createModel->LocalScale(), Vec2(-1, 1));
}

TEST_F(EnemyLife, SquashesFrameByFrameAsTwoTweensWouldInSightOrNot) {
    // The yardstick is the squash as tweens play it: to the squashed factors, then back, from wherever the last hit
    // left the model. The model must match it to the bit, since its bullet point moves with it.
    const SO_Ani_EnemyDamage& squash = DataBase::Inst->mSO_Ani_EnemyDamage;
    struct Watched {
        E_controller& enemy;
        Vec2 rest;
        Vec2 tweened{1, 1};
        Sequence tweening;
    };
    Watched seen{Post(kGloop, {5, 0}), {}};
    Watched unseen{Post(kGloop, {200, 0}), {}};
    for (Watched* watched : {&seen, &unseen}) watched->rest = watched->enemy.mE_Model->createModel->LocalScale();
    const auto hit = [&](Watched& watched) {
        Hit(watched.enemy, 1);
        const auto get = [&watched] { return watched.tweened; };
        const auto set = [&watched](Vec2 value) { watched.tweened = value; };
        // Two sequences would write the same value in one frame; the new one starts from wherever
        // the old one left it.
        watched.tweening.Kill();
        watched.tweening =
            Sequence(*watched.enemy.mE_Model)
                .Append(TweenTo<Vec2>(*watched.enemy.mE_Model, get, set, {squash.scale_x_1, squash.scale_y_1},
                                      squash.time_ToScale_1))
                .Append(TweenTo<Vec2>(*watched.enemy.mE_Model, get, set, {1, 1}, squash.time_ToScale_4_Ini));
    };
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            driver->Step(1);
            for (const Watched* watched : {&seen, &unseen}) {
                EXPECT_EQ(watched->enemy.mE_Model->createModel->LocalScale(), watched->rest * watched->tweened)
                    << "frame " << frame << (watched == &seen ? " in sight" : " out of sight");
            }
        }
    };

    hit(seen);
    hit(unseen);
    frames(3);
    EXPECT_NE(seen.tweened, Vec2(1, 1)) << "the squash shows";
    hit(seen);  // again in the middle of the squash
    frames(2);
    // With time stopped the frames still run, and neither the model nor the yardstick may move on.
    Time::SetScale(0);
    frames(2);
    Time::SetScale(1);
    // Brings the far enemy into view partway through the test; the change must not make its scale
    // jump.
    unseen.enemy.GetNode().SetPosition({6, 3});
    frames(20);
    EXPECT_EQ(seen.tweened, Vec2(1, 1));
    EXPECT_EQ(unseen.tweened, Vec2(1, 1));
}

TEST_F(EnemyLife, TurnsOnlyPastItsThresholdAndWindsUpForMostOfItsShot) {
    E_controller& enemy = Post(kGloop, {30, 0});
    E_Model& model = *enemy.mE_Model;
    // The steps build on one another, as the facing of the last one decides what a small value
    // keeps. 0.14 does not turn the model and 0.2 does, to -1 for a move to the right and 1 for
    // one to the left.
    const struct {
        float sideways;
        int facing;
    } steps[] = {{0.1f, 1}, {0.2f, -1}, {-0.1f, -1}, {0.1f, -1}, {-0.2f, 1}, {0.14f, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sideways);
        enemy.mE_Move->moveVector = {step.sideways, 0.5f};
        model.Animate(0, std::nullopt);
        EXPECT_EQ(model.movingVectorCheck, step.facing);
        EXPECT_EQ(model.createModel->LocalScale().x, static_cast<float>(step.facing));
    }

    const int lead = model.AttackAnim_SetTrig_Bullet();
    ASSERT_EQ(model.mAnimator->CurrentClip(), CreatureModel::kShotClip) << "the lead is that of the shot's clip";
    // The lead is in whole milliseconds: a clip of 0.45 s gives about 360.
    EXPECT_EQ(lead, static_cast<int>(0.8f * model.mAnimator->CurrentLength() * 1000));
}

TEST_F(EnemyLife, AModelOutOfSightCatchesUpWithItsGaitAsItComesIntoView) {
    E_controller& seen = Post(kGloop, {5, 0});
    E_controller& unseen = Post(kGloop, {200, 0});
    const ClipPlayer& seenClip = *seen.mE_Model->mAnimator;
    const ClipPlayer& unseenClip = *unseen.mE_Model->mAnimator;
    const float before = unseenClip.CurrentTime();
    Wait(1.3f);
    EXPECT_EQ(unseenClip.CurrentTime(), before);
    unseen.GetNode().SetPosition({-5, 0});
    Wait(0.05f);
    // Both loop their gait from the same moment, each at its own few steps a second.
    const float length = seenClip.CurrentLength();
    // The clips loop, so the gap is measured round the loop. With a length of 1 s, times of 0.98
    // and 0.03 are 0.95 apart one way and 0.05 the other, and the shorter counts.
    const float apart = std::fmod(std::abs(seenClip.CurrentTime() - unseenClip.CurrentTime()), length);
    EXPECT_LT(std::min(apart, length - apart), 0.1f);
}

TEST_F(EnemyLife, AModelWithoutAConnectorHasNoWindUpOrMuzzle) {
    E_controller& enemy = Post(kGloop, {30, 0});
    EXPECT_GT(enemy.mE_Model->AttackAnim_SetTrig_Bullet(), 0);
    // The builder adds nothing to the node, so the model finds no connector.
    enemy.mE_Model->Initialize([](Node&) {}, enemy);
    EXPECT_EQ(enemy.mE_Model->AttackAnim_SetTrig_Bullet(), 0);
    EXPECT_FALSE(enemy.mE_Model->Get_BulletPosi());
    // Nothing is checked after this; the hit and the frames that follow only have to run through
    // without a connector.
    Hit(enemy, 1);
    Wait(0.3f);
}

TEST_F(EnemyLife, DigsThroughARockInItsWay) {
    DigableRockManager::Inst->AddRock(RockLayout::WallType::normal, {20, 0});
    const E_controller& enemy = Spawn(kGloop, {25, 0});
    const std::string digging = Source("digging", enemy, {"digWallPow"});
    // The enemy starts at 25 and the rock lies at 20, so an x below 18 means that it came through
    // and not merely up to it.
    driver->Until([&] { return Where(enemy).x < 18; }, "the enemy to dig through the rock. " + digging);
    EXPECT_TRUE(DigableRockManager::Inst->list.empty()) << digging;
}

TEST_F(EnemyLife, StrikesTheRockItLeansOnOnceEachTimeItsDiggingHasCooled) {
    DigableRock& rock = DigableRockManager::Inst->AddRock(RockLayout::WallType::normal, {20, 0});
    constexpr int kSolid = 1000;
    // Far more health than the blows of this test can take, so that the rock outlasts it.
    rock.maxHealth = rock.currentHealth = kSolid;
    const E_controller& enemy = Spawn(kGloop, {25, 0});
    const std::string digging = Source("digging", enemy, {"digWallPow"});
    driver->Until([&] { return rock.currentHealth < kSolid; }, "the enemy's first blow on the rock. " + digging);
    // Counting starts from a blow just struck. The next second then holds about four, one each
    // 0.25 s, each taking 1; the tolerance covers a blow on the edge.
    const int struck = rock.currentHealth;
    Wait(1);
    // A blow of its digging power every quarter of a second while it leans there, not one in each physics step.
    EXPECT_NEAR(struck - rock.currentHealth, 4, 1) << digging;
}

TEST_F(EnemyLife, TheBombKillsCommonEnemiesInReachAndWoundsTheGreat) {
    Spawner().bossHpRate = 100;
    // These two stand on either side of the bomb's reach, which therefore ends between 39 and 41
    // units from the hero at the origin.
    const E_controller &near = Post(kGloop, {39, 0}), &far = Post(kGloop, {-41, 0});
    const E_controller &elite = Post(kTusker, {0, 20}), &boss = Post(kKingGloop, {0, -20});
    const auto health = [](const E_controller& enemy) {
        return Source("health", enemy, HealthColumns(enemy),
                      {StageBaseHp(), ChallengeRate("attackUpRate", &ChallengeLevelData::attackUpRate),
                       Balance("enemyHealthScale", DataBase::Inst->mSO_Balance.enemyHealthScale)});
    };
    Spawner().GetBom_EnemyDeadCall();
    EXPECT_FALSE(near.Get_isAlive());
    EXPECT_EQ(far.mE_HP->Hp, far.mE_HP->Hp_max);
    EXPECT_EQ(elite.mE_HP->Hp, 400) << health(elite);
    EXPECT_EQ(boss.mE_HP->Hp, 750) << health(boss);
}

}  // namespace
}  // namespace duskrun
