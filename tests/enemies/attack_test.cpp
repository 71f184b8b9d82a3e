/*
 * Plays attack units and fires single bullets in a quiet field, then reads the outcome off the
 * bullets, the enemies and the hero's lost HP. An attack runs as a task that moves on while frames
 * are stepped, so a test starts it, steps for a time or until a condition holds, and then looks.
 * Bullets and enemies are pooled, and several tests depend on getting a retired instance back.
 */
#include "battle/layers.h"
#include "battle/tags.h"
#include "enemies/attack_warning.h"
#include "enemies/e_effect.h"
#include "enemy_test.h"
#include "engine/physics/collider.h"
#include "ui/battle/ui_boss_hp.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using EnemyAttack = EnemyTest;
using EnemyBullet = EnemyTest;
using DeathSkill = EnemyTest;

// With the enemy at x -30 and the hero at the origin, 0 degrees points at the hero. The ring of
// three divides 360 by its count, and the fan of five opens in steps of 15 to alternate sides.
TEST_F(EnemyAttack, VolleysLeaveAtTheirAngles) {
    const struct {
        AttackType type;
        int count, repeats;
        std::vector<float> degrees;
        bool standsStill;
    } cases[] = {
        {AttackType::bullet_line, 2, 2, {0, 0, 0, 0}, true},
        {AttackType::bullet_allAround, 3, 1, {0, 120, -120}, true},
        {AttackType::bullet_ougi, 5, 1, {0, 15, -15, 30, -30}, true},
        {AttackType::bullete_hensa, 3, 1, {-30, 30, -30}, false},
        {AttackType::bullet_hensa_l, 2, 1, {30, 30}, false},
        {AttackType::bullet_hensa_r, 1, 2, {-30, -30}, false},
    };
    E_controller& enemy = Post(kGloop, {-30, 0});
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        AttackUnitData& unit = Unit(test.type, test.count);
        unit.unitCreateCount = test.repeats;
        const Task<> attack = Play(enemy, unit);
        EXPECT_EQ(enemy.mE_Move->currentMoveState == MoveState::StopAttackingNow, test.standsStill);
        Until([&] { return attack.IsDone(); });
        EXPECT_EQ(enemy.mE_Move->currentMoveState, MoveState::Normal);

        std::vector<float> degrees;
        for (E_Bullet* bullet : Bullets()) {
            degrees.push_back(AngleOf(bullet->RB->Velocity()));
            EXPECT_NEAR(Length(bullet->RB->Velocity()), unit.speed, 0.01f);
            // Sends the shot back at once, so that the next case counts its own alone. Thus 19
            // shots in all come from a pool that grows no further than the largest volley, five.
            bullet->BulleteToReusable_Cancel();
        }
        EXPECT_THAT(degrees, Pointwise(FloatNear(0.1f), test.degrees));
    }
    EXPECT_EQ(Spawner().list_enemyBullet.size(), 5u) << "bullets are used again";
}

// A dash covers speed times life, 10 a second for 1000 ms, which takes the enemy from x -30 to
// -20. After 0.3 s the kind with the ready line is still in its 500 ms of aiming, gauge shown and
// enemy unmoved, while the others are on their way.
TEST_F(EnemyAttack, DashesCoverTheirDistanceTowardsTheHero) {
    const struct {
        AttackType type;
        size_t bullets;
        bool aims;
    } cases[] = {
        {AttackType::tackle, 0, false}, {AttackType::tackleReadyLine, 0, true}, {AttackType::tackleBullet, 12, false}};
    E_controller& enemy = Post(kTusker, {0, 0});
    const Node& gauge = *UI_Manager::Inst->mUI_BossHP->obejct_attackReadyGauge;
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        enemy.GetNode().SetPosition({-30, 0});
        enemy.mE_Move->RB->Stop();
        AttackUnitData& unit = Unit(test.type, 3);
        unit.lifeTime = 1000;
        unit.readyTime = 500;
        const Task<> attack = Play(enemy, unit);
        Wait(0.3f);
        EXPECT_EQ(gauge.IsActive(), test.aims);
        EXPECT_EQ(Where(enemy).x == -30, test.aims);
        Until([&] { return attack.IsDone(); });
        EXPECT_THAT(Where(enemy), IsNear(Vec2(-20, 0), 1));
        EXPECT_EQ(Bullets().size(), test.bullets);
        EXPECT_FALSE(gauge.IsActive());
    }
}

// The random kind lays its four traps for each of the two repeats, eight in all; the circle lays
// four once, 360 / 4 = 90 degrees apart. Both keep between 15 and 29 from the hero.
TEST_F(EnemyAttack, TrapsLieStillAroundTheHero) {
    E_controller& enemy = Post(kGloop, {-60, 0});
    for (const AttackType type : {AttackType::bullet_playerAroundRrandom, AttackType::bullet_playerAroundCircle}) {
        const bool circle = type == AttackType::bullet_playerAroundCircle;
        AttackUnitData& unit = Unit(type, 4);
        unit.unitCreateCount = 2;
        Play(enemy, unit);
        Wait(1);
        const std::vector<E_Bullet*> traps = Bullets();
        ASSERT_EQ(traps.size(), circle ? 4u : 8u);
        for (size_t i = 0; i < traps.size(); ++i) {
            EXPECT_NEAR(Length(Where(*traps[i])), 22, 7.01f);
            if (circle)
                EXPECT_THAT(Where(*traps[i]), IsNear(Rotated(Where(*traps[0]), 90 * static_cast<float>(i)), 0.01));
        }
        Until([] { return Bullets().empty(); });
    }
}

TEST_F(EnemyAttack, SummonsComeAfterASecondAndRespectTheCap) {
    E_controller& enemy = Post(kTusker, {-30, 0});
    AttackUnitData& unit = Unit(AttackType::generateEnemy, 5);
    // The four plays share a row whose path changes between them. The first three paths summon
    // nothing; 2 is the bat. Five bats rather than twenty also show that the path is read before
    // the one-second delay, since afterwards all four would find the 2.
    for (const char* path : {"", "2x", "777", "2"}) {
        unit.attackObjectPath = path;
        Play(enemy, unit);
    }
    Wait(0.9f);
    EXPECT_TRUE(Living(kBat).empty());
    Until([] { return !Living(kBat).empty(); });
    ASSERT_EQ(Living(kBat).size(), 5u);
    for (const E_controller* bat : Living(kBat)) EXPECT_NEAR(Distance(Where(*bat), Where(enemy)), 7, 2.1f);

    // Five bats and the enemy that calls them already make six, so the cap leaves no room.
    Spawner().maxEnemyCount = 6;
    Play(enemy, unit);
    Wait(1.2f);
    EXPECT_EQ(Living(kBat).size(), 5u);
}

// Spawned rather than posted, so that it walks and attacks by itself. The warning has to last more
// than 0.6 s and give way to the charge by 1.1 s.
TEST_F(EnemyAttack, AnEliteWarnsBeforeItCharges) {
    E_controller& tusker = Spawn(kTusker, {-60, 0});
    const AttackWarning& warning = tusker.mE_Effect->Warning();
    Wait(2);
    EXPECT_FALSE(warning.IsShown());
    Until([&] { return warning.IsShown(); });
    Wait(0.6f);
    EXPECT_EQ(tusker.mE_Move->currentMoveState, MoveState::Normal);
    Wait(0.5f);
    EXPECT_EQ(tusker.mE_Move->currentMoveState, MoveState::Attack_tackle);
    EXPECT_FALSE(warning.IsShown());
}

TEST_F(EnemyAttack, EveryShippedUnitPlaysToItsEnd) {
    E_controller& enemy = Post(kTusker, {-40, 0});
    std::vector<Task<>> attacks;
    for (const AttackUnitData& unit : DataBase::Inst->mSO_DB_Enemy.allAttackUnitDatas) {
        attacks.push_back(Play(enemy, unit));
    }
    Until([&] { return std::ranges::all_of(attacks, &Task<>::IsDone); });
    for (const Task<>& attack : attacks) EXPECT_NO_THROW(attack.Result());
}

TEST_F(EnemyAttack, NothingHurtsOncePlayHasStopped) {
    E_controller& enemy = Post(kGloop, {0, 0});
    Wait(0.1f);
    ASSERT_EQ(HpLost(), 10);
    AttackUnitData& unit = Unit(AttackType::bullet_line);
    unit.deadAttackId = 503;
    unit.lifeTime = 200;
    // Harm could come in three ways: the enemy still touches the hero, the bullet is about to
    // reach him, and its death unit is due after 200 ms. None may add to the 10 lost so far.
    Fire(enemy, unit, {-2.5f, 0}, {1, 0});
    Watcher().DEBUG_StageReload_ManagersResetCall();
    Wait(1);
    EXPECT_EQ(HpLost(), 10);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(EnemyBullet, EachTypeFliesItsOwnWay) {
    // The curving bullet has turned about 43 degrees to the left after a second, with its speed of
    // 10 kept: 10 sin 43 is about 6.8 and 10 cos 43 about 7.3.
    const struct {
        BulleteType type;
        Vec2 velocityAfterASecond;
    } cases[] = {
        {BulleteType::Normal, {0, 10}},  {BulleteType::PoisonTrap, {0, 10}}, {BulleteType::Chase, {0, 10}},
        {BulleteType::Reflect, {0, 10}}, {BulleteType::Boomerang, {0, 0}},   {BulleteType::Curve, {-6.82f, 7.32f}},
    };
    E_controller& enemy = Post(kGloop, {-30, 0});
    std::vector<E_Bullet*> bullets;
    for (const auto& test : cases) {
        AttackUnitData& unit = Unit(AttackType::bullet_line);
        unit.BType = test.type;
        bullets.push_back(&Fire(enemy, unit, {20, 0}, {0, 1}));
        Wait(1);
        EXPECT_THAT(bullets.back()->RB->Velocity(), IsNear(test.velocityAfterASecond, 0.3))
            << static_cast<int>(test.type);
    }
    // Each case adds a second, so the boomerang has now flown for two: it slowed to a stop in the
    // first and came back in the second.
    EXPECT_THAT(Where(*bullets[4]), IsNear(Vec2(20, 0), 0.6)) << "the boomerang is back";
}

TEST_F(EnemyBullet, OnlyAReflectingOneBouncesOffAWall) {
    E_controller& enemy = Post(kGloop, {-30, 0});
    E_controller& wall = Spawner().Get_WallEnemy();
    // One unit to the right of the bullet's path, so that a bounce throws it to the left.
    wall.GetNode().SetPosition({21, 5});
    wall.Initialize(*DataBase::Inst->mSO_DB_Enemy.Get_EnemyData(900));
    for (const BulleteType type : {BulleteType::Normal, BulleteType::Reflect}) {
        AttackUnitData& unit = Unit(AttackType::bullet_line);
        unit.BType = type;
        const E_Bullet& bullet = Fire(enemy, unit, {20, 0}, {0, 1});
        Wait(0.6f);
        EXPECT_EQ(bullet.RB->Velocity().x < -5, type == BulleteType::Reflect);
        EXPECT_NEAR(Length(bullet.RB->Velocity()), 10, 0.01f);
    }
}

// The loss is the unit's damage of 2 times the base of 10 that the shooter had when it fired. The
// same instance then comes back with a base attack of 500, which must not reach the bullet. A
// place beyond x 3 shows that the hit did not stop it.
TEST_F(EnemyBullet, HurtsOnceWithTheStrengthItWasFiredWithAndFliesOn) {
    E_controller& enemy = Post(kGloop, {-30, 0});
    const E_Bullet& bullet = Fire(enemy, Unit(AttackType::bullet_line), {-13, 0}, {1, 0});
    Retire(enemy);
    Spawner().enemyBaseAttack = 500;
    ASSERT_EQ(&Post(kGloop, {-30, 0}), &enemy);
    Wait(1);
    EXPECT_EQ(HpLost(), 20);
    EXPECT_GT(Where(bullet).x, 3);
}

TEST_F(EnemyBullet, BreaksOnlyOnItsWeakness) {
    using Weak = AttackUnitData::WeekType;
    E_controller& enemy = Post(kGloop, {-30, 0});
    // The bullet climbs from y 0 to about 7 in the 0.7 s and so crosses the blade at y 3. Its life
    // of 2 s is far from over by then, hence only a break can have made it reusable.
    Node& blade = Node::Create("Blade");
    blade.SetLayer(layers::kHeroAttack);
    blade.SetPosition({20, 3});
    blade.Add<CircleCollider>(1.0f, ColliderKind::Trigger);
    for (const auto& [weakness, tag, breaks] : {std::tuple{Weak::Sword, tags::kSword, true},
                                                {Weak::Fire, tags::kFire, true},
                                                {Weak::Fire, tags::kSword, false},
                                                {Weak::None, tags::kFire, false}}) {
        blade.SetTag(tag);
        AttackUnitData& unit = Unit(AttackType::bullet_line);
        unit.WType = weakness;
        const E_Bullet& bullet = Fire(enemy, unit, {20, 0}, {0, 1});
        Wait(0.7f);
        EXPECT_EQ(bullet.isReusable, breaks) << tag;
    }
}

TEST_F(EnemyBullet, ASecondShrinkCannotEndItsNextFlight) {
    E_controller& enemy = Post(kGloop, {-30, 0});
    const AttackUnitData& unit = Unit(AttackType::bullet_line);
    E_Bullet& bullet = Fire(enemy, unit, {20, 0}, {0, 1});
    bullet.BulleteToReusable();
    Wait(0.2f);
    // Were this call to start a shrink of its own, that would go on into the flight fired 0.1 s
    // later and hide or shrink the bullet.
    bullet.BulleteToReusable();
    Wait(0.1f);
    ASSERT_EQ(&Fire(enemy, unit, {20, 0}, {0, 1}), &bullet);
    Wait(0.5f);
    EXPECT_TRUE(bullet.GetNode().IsActive());
    EXPECT_EQ(bullet.GetNode().LocalScale().x, 1);
}

TEST_F(EnemyBullet, ItsDeathUnitHurtsOtherEnemiesButNeverTheShooter) {
    Retire(Post(kGloop, {-30, 0}));  // a used instance, whose death units have been cancelled before
    Spawner().bossHpRate = 1000;
    E_controller& boss = Post(kKingGloop, {-30, 0});
    const E_controller& bystander = Post(kGloop, {-20, 0});
    AttackUnitData& unit = Unit(AttackType::bullet_line);
    unit.lifeTime = 100;
    unit.deadAttackId = 504;  // a ring of six, after a wind-up
    // Without a direction it ends on top of the boss after 100 ms, so the ring starts inside the
    // shooter's own body. Its full HP shows that the shots pass it by, while the bystander 10
    // units off dies of them.
    Fire(boss, unit, Where(boss), {0, 0});
    Wait(0.8f);
    EXPECT_EQ(Bullets().size(), 6u);
    Wait(0.8f);
    EXPECT_FALSE(bystander.Get_isAlive());
    EXPECT_EQ(boss.mE_HP->Hp, boss.mE_HP->Hp_max);
}

TEST_F(EnemyBullet, LeavesItsDeathUnitAlsoWhenItsShooterHasBecomeAnotherEnemy) {
    E_controller& enemy = Post(kGloop, {-30, 0});
    AttackUnitData& unit = Unit(AttackType::bullet_line);
    unit.speed = 0;
    unit.lifeTime = 3000;
    unit.deadAttackId = 503;  // a pool on the spot
    Fire(enemy, unit, {20, 0}, {0, 1});
    Retire(enemy);
    ASSERT_EQ(&Post(kGloop, {-30, 0}), &enemy);
    const auto pool = [] {
        for (const E_Bullet* left : Bullets()) {
            if (left->unitData->index == 503) return left;
        }
        return static_cast<const E_Bullet*>(nullptr);
    };
    Until([&] { return pool() != nullptr; }, 4);
    EXPECT_THAT(Where(*pool()), IsNear(Vec2(20, 0), 0.5));
}

TEST_F(EnemyAttack, ADeathUnitLeavesFromWhereItsNodeStandsAtEachShot) {
    E_controller& enemy = Post(kGloop, {-30, 0});
    Node& spot = Node::Create("Spot");
    spot.SetPosition({-20, 10});
    enemy.mE_Attack->BulleteDeath_CreateEndAttackUnit(spot, 202, false);  // eight shots, 200 ms apart
    Until([] { return Bullets().size() == 1; });
    // Moved between the first shot and the second, so that each place gets one shot. A unit that
    // remembered its starting point would give both to the first.
    spot.SetPosition({20, 10});
    Until([] { return Bullets().size() == 2; });
    const auto near = [](Vec2 point) {
        return std::ranges::count_if(Bullets(),
                                     [&](const E_Bullet* shot) { return Distance(Where(*shot), point) < 3; });
    };
    EXPECT_EQ(near({-20, 10}), 1);
    EXPECT_EQ(near({20, 10}), 1);
}

TEST_F(DeathSkill, LeavesItsTrapWhereTheEnemyFell) {
    const struct {
        int enemyId;
        size_t atOnce, afterTheFuseAndWindUp;
    } cases[] = {{kGloop, 0, 0}, {kFusebug, 0, 6}, {kSnail, 1, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.enemyId);
        E_controller& enemy = Post(test.enemyId, {-30, 0});
        Hit(enemy, 1000);
        Wait(0.2f);
        EXPECT_EQ(Bullets().size(), test.atOnce);
        EXPECT_EQ(enemy.mE_Model->trans_model->IsActive(), test.enemyId == kFusebug);
        Wait(0.8f);
        EXPECT_EQ(Bullets().size(), test.afterTheFuseAndWindUp);
        for (const E_Bullet* bullet : Bullets()) EXPECT_THAT(Where(*bullet), IsNear(Vec2(-30, 0), 2));
        // Lets the six shots of one case vanish before the next counts its own.
        Wait(1);
    }
    Hero().GetNode().SetPosition({-30, 0});
    Wait(0.1f);
    EXPECT_EQ(HpLost(), 10) << "the snail's pool";
}

TEST_F(DeathSkill, TheFuseThrobsThriceOverTheSquashOfTheKillingHitAndEndsShrunken) {
    E_controller& enemy = Post(kFusebug, {10, 0});
    const Node& model = *enemy.mE_Model->createModel;
    const Vec2 rest = model.LocalScale();
    Hit(enemy, 1000);
    int swellings = 0;
    bool swollen = false;
    for (int frame = 0; frame < 60; ++frame) {
        driver->Step();
        if (!enemy.mE_Model->trans_model->IsActive()) continue;
        const float growth = model.LocalScale().y / rest.y;
        // A swelling counts when the height first passes 1.2 of its rest, and the next only after
        // it has dropped below 0.9 in between. Heights of 1.25, 1.1 and 1.25 are thus one
        // swelling, not two.
        if (growth > 1.2f && !std::exchange(swollen, true)) ++swellings;
        if (growth < 0.9f) swollen = false;
    }
    EXPECT_EQ(swellings, 3);
    EXPECT_EQ(model.LocalScale(), rest * 0.85f);
}

TEST_F(DeathSkill, AFallenEnemysRingWaitsOutTheWindUpOfItsHiddenModel) {
    E_controller& enemy = Post(kFusebug, {-30, 0});
    Hit(enemy, 1000);
    // Minus one means not seen yet. Both are frame numbers, and 60 frames make a second: 22 frames
    // between them are 0.37 s, and the tolerance lets 20 to 24 pass.
    int hiddenAt = -1;
    int ringAt = -1;
    for (int frame = 0; frame < 120 && ringAt < 0; ++frame) {
        driver->Step();
        if (hiddenAt < 0 && !enemy.mE_Model->trans_model->IsActive()) hiddenAt = frame;
        if (!Bullets().empty()) ringAt = frame;
    }
    ASSERT_GE(hiddenAt, 0);
    ASSERT_GE(ringAt, 0);
    // The shot clip's wind-up, 0.8 of its 0.45 s, about 22 frames.
    EXPECT_NEAR(static_cast<float>(ringAt - hiddenAt) / 60, 0.36f, 0.04f);
}

}  // namespace
}  // namespace duskrun
