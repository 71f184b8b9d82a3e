/*
 * Fires the skills of the game in a real battle scene and checks their damage, movement, reuse of
 * objects, evolution, restoring on the next floor and stopping. The broad test runs for each
 * weapon and each skill in the table, while the others look at the behaviour of single skills. A
 * test starts a skill through the fixture, waits for an awake object in its pool, and then steps
 * time, measuring against tough real enemies or recording dummies. After an evolution the pool is
 * often put to sleep first, so that the next object is sure to be of the evolved kind.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/scenes.h"
#include "battle/field/digable_rock.h"
#include "battle/field/digable_rock_manager.h"
#include "data/skill_tables.h"
#include "enemies/e_controller.h"
#include "enemies/e_hp.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/armed_battle_test.h"
#include "support/training_dummy.h"

namespace duskrun {
namespace {

// These must agree with the skillIndex values in the table; counting on from 10, Canary is 22.
// Anything below GlowDart is treated as a weapon kind.
enum Skill {
    GlowDart = 10,
    Boomerang,
    Spanner,
    CartWheel,
    Dynamite,
    Stalactite,
    LanternGlow,
    FrostQuartz,
    Boulder,
    LampOil,
    EmberDrake,
    AshDrake,
    Canary
};

constexpr int kToughHp = 100'000'000;

/// The skills of the table, weapons and power-ups aside, so that a skill added to it is fired here too.
std::vector<int> TableSkills() {
    // The list is also needed while test cases are being registered, before any fixture exists, so
    // the file is read directly rather than through the game.
    std::ifstream file(Paths::Content() / "tables/skills.json");
    const nlohmann::json table = nlohmann::json::parse(file);
    std::vector<int> skills;
    for (const nlohmann::json& skill : table.at("skills")) {
        const int index = skill.at("skillIndex");
        if (index >= kWeaponKindCount && index < SO_PowerUp::kFirstIndex) skills.push_back(index);
    }
    return skills;
}

class SkillTest : public ArmedBattleTest {
protected:
    /// The weapon is put away, so that every hit is the skill's.
    PlayerAttackBase& StartWithSkill(int index, int level = 1) {
        // A weapon's index starts that weapon itself. Any other skill needs some weapon to begin
        // with, so the Pick is started and then idled.
        StartWith(index < GlowDart ? WeaponKind(index) : WeaponKind::Pick);
        if (index >= GlowDart) Weapon().AttackUnit_ToIdling();
        // Give takes a number of levels, not a target, so only the difference is given: a record
        // at 1 asked for 5 gets 4.
        Give(index, level - Record(index).skillLevel);
        return Controller(index);
    }
    static PlayerAttackBase& Controller(int index) {
        return dynamic_cast<PlayerAttackBase&>(*Record(index).mIAttackCont);
    }
    static void Evolve(int index) {
        // The order matters: first the top level, then the required support, and only then the
        // level that evolves. The EmberDrake's partner is a skill that must be fully grown itself,
        // hence five levels instead of one.
        Give(index, 5 - Record(index).skillLevel);
        Give(Record(index).mSO_SkillParemeter_this->requiredEvolveSkillID, index == EmberDrake ? 5 : 1);
        Give(index);
    }
    // Returns at once if an object is already awake, so the result may date from before the call.
    // Callers that need a new one empty the pool first.
    AttackObject& NextObject(PlayerAttackBase& skill) {
        Until([&] { return skill.pool.FirstAwake() != nullptr; });
        return *skill.pool.FirstAwake();
    }
    /// A real enemy that stands still and outlasts the test.
    E_HP& Post(Vec2 offset) {
        E_controller& enemy = Spawn(1, offset);
        // A static body is not pushed about by hits, so the enemy keeps its place.
        enemy.GetComponent<Body>()->SetType(BodyType::Static);
        enemy.mE_HP->Hp = enemy.mE_HP->Hp_max = kToughHp;
        return *enemy.mE_HP;
    }
};

class EverySkillTest : public SkillTest, public testing::WithParamInterface<int> {};

TEST_P(EverySkillTest, HurtsAtEachStageReusesItsObjectsComesBackOnTheNextFloorAndStops) {
    const int index = GetParam();
    PlayerAttackBase& skill = StartWithSkill(index);
    std::vector<E_HP*> ring;
    // One enemy every 15 degrees, in turn at 5.5 and 10, so that skills with a short reach and
    // those with a long one both find targets.
    for (int i = 0; i < 24; ++i) ring.push_back(&Post(DirectionOf(15.0f * float(i)) * (i % 2 == 0 ? 5.5f : 10.0f)));
    const auto takeDamage = [&] {
        // Counting also refills the health, so each call reports only the damage since the last
        // one.
        return std::ranges::count_if(ring, [](E_HP* hp) { return std::exchange(hp->Hp, kToughHp) < kToughHp; });
    };
    Until([&] { return takeDamage() > 0; });
    Give(index, 4);
    Until([&] { return takeDamage() > 0; });

    // The AshDrake has no evolution of its own; it is used up in that of the EmberDrake.
    if (index != AshDrake) Evolve(index);
    Wait(8);
    EXPECT_GT(takeDamage(), 0);
    // After 8 s the pool should have reached its working size. Steady growth beyond two more
    // objects would mean that finished ones are not taken up again.
    const int warmPool = skill.pool.Count();
    Wait(6);
    EXPECT_LE(skill.pool.Count(), warmPool + 2);

    Watcher().SaveTemporary();
    // The old watcher may still be playing while the scene loads. The Ref turns empty when it is
    // destroyed, so the wait ends only with the new one.
    const Ref<GameWatcher> lastFloor = Watcher();
    Watcher().GameSceneLoadCall();
    Until([&] { return !lastFloor && GameWatcher::Inst && Watcher().IsPlaying(); });
    EmptyTheField();
    PlayerAttackBase& restored = Controller(index);
    EXPECT_EQ(restored.isEvolve, index != AshDrake);
    // The field has just been emptied, and a skill that needs a target would otherwise never fire.
    Post({8, 0});
    NextObject(restored);

    Disarm();
    Wait(0.2f);
    restored.pool.ForceAllToSleep();  // the blade's second fan follows its first even now
    // Watching for 4 s in short steps catches a late volley that a single look at the end could
    // miss.
    for (int i = 0; i < 20; ++i) {
        Wait(0.2f);
        ASSERT_EQ(restored.pool.FirstAwake(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, EverySkillTest, testing::Range(0, kWeaponKindCount));
INSTANTIATE_TEST_SUITE_P(Skills, EverySkillTest, testing::ValuesIn(TableSkills()));

TEST_F(SkillTest, TheSceneUnloadsWithEverySkillInFlight) {
    StartWith(WeaponKind::Sunshard);
    Post({9, 0});
    const std::vector<int> skills = TableSkills();
    ASSERT_FALSE(skills.empty());
    // All skills are brought to level 5 before any evolves, so the supports come on top of a full
    // set in flight.
    for (const int index : skills) Give(index, 5);
    Wait(4);
    for (const int index : skills) {
        if (index != AshDrake) Evolve(index);
    }
    Wait(0.5f);
    // The Ref outlives the scene and turns empty when the object is destroyed. The seconds after
    // loading give tasks that were still waiting the chance to resume among objects that are gone.
    const Ref<AttackObject> firefly = NextObject(Controller(GlowDart));
    World::Current().LoadScene(kBlankScene);
    Wait(3);
    EXPECT_FALSE(firefly);
}

TEST_F(SkillTest, TheBoulderGlancesOffARockKeepsItsWayAtALevelUpAndStaysInView) {
    AttackObject& ball = NextObject(StartWithSkill(Boulder));
    DigableRockManager::Inst->AddRock(RockLayout::WallType::normal, {7, 7});
    // A negative product with (1, 1) means the ball no longer flies up and to the right, where the
    // rock stands, so it has glanced off.
    Until([&] { return Dot(ball.RB->Velocity(), {1, 1}) < 0; }, 0.6f);
    const Vec2 before = ball.RB->Velocity();
    Give(Boulder, 4);
    // A level-up may change only the speed: the angle has to stay while the length grows.
    EXPECT_NEAR(AngleOf(ball.RB->Velocity()), AngleOf(before), 0.01f);
    EXPECT_GT(Length(ball.RB->Velocity()), Length(before));
    for (int i = 0; i < 20; ++i) {
        Wait(0.25f);
        // The view is widened by 2, since the ball turns only once it is past an edge.
        EXPECT_TRUE(Camera::Main()->ViewRect().Expanded(2).Contains(ball.root->Position()));
    }
}

TEST_F(SkillTest, TheBoulderTurnsAtAnEdgeAgainAsSoonAsAQuarterSecondHasPassed) {
    AttackObject& ball = NextObject(StartWithSkill(Boulder));
    const Rect view = Camera::Main()->ViewRect();
    // Held just past the right edge and flying out, it turns whenever its pause allows: 15 frames make 0.25 s.
    std::vector<int> turns;
    for (int frame = 0; frame < 50; ++frame) {
        // Place and velocity are overwritten before each step, so a leftward velocity afterwards
        // can only come from a turn in that very frame.
        ball.root->SetPosition({view.max.x + 1, view.Center().y});
        ball.RB->SetVelocity({10, 0});
        driver->Step();
        if (ball.RB->Velocity().x < 0) turns.push_back(frame);
    }
    // Even if the first turn came as late as frame 14, those at 29 and 44 would still fall within
    // the 50 frames.
    ASSERT_GE(turns.size(), 3u);
    for (size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i] - turns[i - 1], 15);
}

TEST_F(SkillTest, AtACornerAWheelWaitingToTurnSidewaysHoldsItsVerticalTurnAndTheBoulderDoesNot) {
    // The wheel's pause holds back both directions, while the boulder has a separate pause for
    // each.
    for (const auto& [skill, turnsVertically] : {std::pair{CartWheel, false}, std::pair{Boulder, true}}) {
        SCOPED_TRACE(skill);
        AttackObject& object = NextObject(StartWithSkill(skill));
        const Rect view = Camera::Main()->ViewRect();
        const auto holdAt = [&](Vec2 position) {
            object.root->SetPosition(position);
            object.RB->SetVelocity({10, 10});
            driver->Step();
        };
        // Long enough inside for either turn to be free, then one sideways turn at the right edge.
        for (int frame = 0; frame < 30; ++frame) holdAt(view.Center());
        // At mid-height only the sideways turn is due, which starts its pause and leaves the
        // vertical one unused.
        holdAt({view.max.x + 1, view.Center().y});
        ASSERT_LT(object.RB->Velocity().x, 0);

        // One frame later both edges are crossed, with the sideways pause still running.
        holdAt(view.max + Vec2(1, 1));
        EXPECT_GT(object.RB->Velocity().x, 0) << "the sideways turn waits out its pause";
        EXPECT_EQ(object.RB->Velocity().y < 0, turnsVertically);
    }
}

TEST_F(SkillTest, SpiralsCogsAndWheelsPointTheWayTheyFly) {
    const auto pointsAlong = [](const AttackObject& object, float pictureTurn) {
        // pictureTurn is the angle between the picture and its flight and is taken off first: a
        // spiral rotated to 180 with a picture turn of 90 must be flying at 90, straight up.
        const Vec2 way = Normalized(object.RB->Velocity());
        return Distance(DirectionOf(object.root->Rotation() - pictureTurn), way) < 0.02f;
    };
    PlayerAttackBase& boomerang = StartWithSkill(Boomerang);
    Evolve(Boomerang);
    boomerang.pool.ForceAllToSleep();
    const AttackObject& spiral = NextObject(boomerang);
    for (int i = 0; i < 4; ++i) {
        Wait(0.3f);
        EXPECT_TRUE(pointsAlong(spiral, 90)) << "a spiral, after " << i;
    }

    PlayerAttackBase& spanner = StartWithSkill(Spanner);
    Evolve(Spanner);
    spanner.pool.ForceAllToSleep();
    NextObject(spanner);
    driver->Step();
    for (int i = 0; i < spanner.pool.Count(); ++i) {
        // The pool also holds sleeping objects, whose rotation says nothing, so only living cogs
        // are compared.
        if (spanner.pool.At(i).IsLiving()) EXPECT_TRUE(pointsAlong(spanner.pool.At(i), 0)) << "cog " << i;
    }

    const AttackObject& wheel = NextObject(StartWithSkill(CartWheel));
    const Vec2 launch = wheel.RB->Velocity();
    // A clear change of velocity marks the bounce at the edge; until then the rotation given at
    // launch would pass the check.
    Until([&] { return Distance(wheel.RB->Velocity(), launch) > 1; }, 3.5f);
    EXPECT_TRUE(pointsAlong(wheel, -90)) << "a wheel turned back at the edge";
}

TEST_F(SkillTest, ASpiralTurnsTwiceInItsLife) {
    PlayerAttackBase& boomerang = StartWithSkill(Boomerang);
    Evolve(Boomerang);
    boomerang.pool.ForceAllToSleep();
    const AttackObject& spiral = NextObject(boomerang);
    const Vec2 launch = Normalized(spiral.moveVector);
    // Half a turn after a quarter of its life, a whole one after half of it.
    for (const auto& [share, way] : {std::pair{0.25f, -launch}, std::pair{0.25f, launch}}) {
        // lifeTime is in milliseconds. The two waits add up, so the second check falls at half of
        // the life.
        Wait(share * float(spiral.lifeTime) / 1000);
        EXPECT_LT(Distance(Normalized(spiral.RB->Velocity()), way), 0.15f) << "after another " << share;
    }
}

TEST_F(SkillTest, ABoomerangComesBackAndASpannerFallsAsFastAsItRose) {
    AttackObject& boomerang = NextObject(StartWithSkill(Boomerang));
    Until([&] { return !boomerang.IsLiving(); });
    // At the end of its life the boomerang flies back at 1.75 times its launch speed.
    EXPECT_LT(Distance(boomerang.RB->Velocity(), -1.75f * boomerang.moveVector), 0.5f);

    AttackObject& spanner = NextObject(StartWithSkill(Spanner));
    // Just before its end the spanner should have the launch velocity mirrored top to bottom, with
    // its sideways part unchanged.
    Wait(0.95f * float(spanner.lifeTime) / 1000);
    EXPECT_LT(Distance(spanner.RB->Velocity(), spanner.moveVector * Vec2{1, -1}), 0.01f);
}

TEST_F(SkillTest, AWheelBouncesStraightBackFromItsTarget) {
    PlayerAttackBase& skill = StartWithSkill(CartWheel);
    // The target is straight above the hero, so a straight bounce gives the full speed downwards.
    const E_HP& enemy = Post({0, 12});
    AttackObject& wheel = NextObject(skill);
    Until([&] { return enemy.Hp < kToughHp; });
    EXPECT_NEAR(wheel.RB->Velocity().y, -skill.objectMoveSpeed, 2);
}

TEST_F(SkillTest, ABombHitsWhatSetItOffAndItsNeighbourOnceEachAndIsGone) {
    const Ref<AttackObject> bomb = NextObject(StartWithSkill(Dynamite));
    const Vec2 way = Normalized(bomb->moveVector);
    // Both dummies are placed by the bomb's own direction, so the test does not depend on where it
    // was aimed. The neighbour is about 4.5 from the one struck and off the path, within reach of
    // the blast alone.
    TrainingDummy& struck = TrainingDummy::At(way * 8.0f);
    TrainingDummy& neighbour = TrainingDummy::At(way * 6.0f + Rotated(way, 90) * 4.0f);
    Wait(1.2f);
    EXPECT_EQ(struck.hits.size(), 1u);
    EXPECT_EQ(neighbour.hits.size(), 1u);
    EXPECT_FALSE(bomb);
}

TEST_F(SkillTest, TheAuraHitsOnEntryAndEachPulseAndOnlyTheSunSlows) {
    PlayerAttackBase& skill = StartWithSkill(LanternGlow);
    TrainingDummy& inside = TrainingDummy::At({4, 0});
    // One hit on entry and one at each of three pulses make four; stopping half-way between pulses
    // keeps the count clear of timing.
    Wait(3.5f * float(skill.coolTime) / 1000);
    EXPECT_EQ(inside.hits.size(), 4u);
    EXPECT_EQ(inside.slowDown, 0);

    Evolve(LanternGlow);
    Wait(0.1f);
    // The evolved aura has hit once by now. Moved far off, the dummy takes no further hit but
    // keeps its slow-down of one half.
    inside.GetNode().SetPosition({30, 0});
    Wait(1);
    EXPECT_EQ(inside.hits.size(), 5u);
    EXPECT_EQ(inside.slowDown, 0.5f);
}

TEST_F(SkillTest, ARockTakesOneShieldUntilTheRingNextComesOn) {
    PlayerAttackBase& skill = StartWithSkill(FrostQuartz);
    // Adding the two flags gives the number of shields that are on, from 0 to 2.
    const auto shieldsOn = [&] { return skill.pool.At(0).col->IsEnabled() + skill.pool.At(1).col->IsEnabled(); };
    DigableRock& rock = DigableRockManager::Inst->AddRock(RockLayout::WallType::hard, {0, 7});
    Until([&] { return shieldsOn() == 1; }, 1);
    // Once the rock is gone nothing holds the shield back, but the count must still pass through
    // 0, the ring's pause, before both are on again.
    DigableRockManager::Inst->Remove(rock);
    Until([&] { return shieldsOn() == 0; });
    Until([&] { return shieldsOn() == 2; });
}

TEST_F(SkillTest, ABottleBurnsWhereItLandsTwiceASecondForItsLifeTime) {
    AttackObject& bottle = NextObject(StartWithSkill(LampOil));
    // The bottle lands after 0.75 s of flight; the dummy stands 3 further on, inside the fire but
    // away from its middle.
    TrainingDummy& inFire = TrainingDummy::At(bottle.moveVector * 0.75f + Normalized(bottle.moveVector) * 3.0f);
    Until([&] { return bottle.isReusable; });
    // One hit as the fire starts and one every 500 ms: a life of 2000, for example, would give 1 +
    // 4 = 5.
    EXPECT_EQ(std::ssize(inFire.hits), 1 + bottle.lifeTime / 500);
}

TEST_F(SkillTest, TheDrakesMergeOnlyWhenBothAreGrownAndAStopMeanwhileHolds) {
    PlayerAttackBase& ember = StartWithSkill(EmberDrake, 5);
    Give(AshDrake, 4);
    EXPECT_TRUE(Attacks().Get_WaitEvolveIDs().empty());
    Give(AshDrake);
    // Only the EmberDrake is listed, because the pair evolves through its record.
    EXPECT_THAT(Attacks().Get_WaitEvolveIDs(), testing::ElementsAre(EmberDrake));

    // Fetched before the merge, which removes the AshDrake's record.
    PlayerAttackBase& ash = Controller(AshDrake);
    Give(EmberDrake);
    EXPECT_EQ(Attacks().Get_AttackUnitSettingData(AshDrake), nullptr);
    // The stop falls shortly after the merge begins. Count takes in sleeping objects as well, so 0
    // means that the merge did not go on to fill either pool.
    Wait(0.4f);
    Disarm();
    Wait(4);
    EXPECT_EQ(ember.pool.Count() + ash.pool.Count(), 0);
}

TEST_F(SkillTest, ACanaryThatMeetsARockVanishesAlsoWhileTimeStandsStill) {
    AttackObject& bird = NextObject(StartWithSkill(Canary));
    // The rock is put far below, out of the bird's way, and the contact is delivered by hand
    // because with time at a standstill nothing would fly into it.
    const DigableRock& rock = DigableRockManager::Inst->AddRock(RockLayout::WallType::normal, {0, -40});
    Time::SetScale(0);
    static_cast<Component&>(bird).OnTriggerEnter(*rock.GetComponent<Collider>());
    Wait(0.2f);
    EXPECT_TRUE(bird.isReusable);
    // The scale does not belong to this test's objects, so it is set back for whatever runs next.
    Time::SetScale(1);
}

TEST_F(SkillTest, ACanaryTurnsSixTimesAndTheCarouselClosesOnTheHero) {
    PlayerAttackBase& skill = StartWithSkill(Canary);
    AttackObject& bird = NextObject(skill);
    int turns = 0;
    for (float way = bird.moveVector.x; bird.IsLiving(); driver->Step()) {
        // The exchange yields the last frame's x while storing the present one, so the product is
        // negative just when the direction has flipped: 5 and then -5 gives -25 and counts as a
        // turn.
        turns += std::exchange(way, bird.RB->Velocity().x) * bird.RB->Velocity().x < 0;
    }
    EXPECT_EQ(turns, 6);

    Evolve(Canary);
    skill.pool.ForceAllToSleep();
    AttackObject& wheeling = NextObject(skill);
    // Distances are taken from the origin, so the test counts on the hero standing there.
    EXPECT_GT(Length(wheeling.root->Position()), 10);
    Wait(0.85f * float(skill.lifeTime) / 1000);
    EXPECT_LT(Length(wheeling.root->Position()), 0.1f);
}

TEST_F(SkillTest, EachCanaryRingTurnsAboutACentreOfItsOwnThatIsFreedWhenTheRingIsOver) {
    PlayerAttackBase& skill = StartWithSkill(Canary);
    // An unevolved canary needs no centre, so the one child found below belongs to the first ring.
    EXPECT_EQ(skill.GetNode().ChildCount(), 0);
    Evolve(Canary);
    skill.pool.ForceAllToSleep();
    AttackObject& first = NextObject(skill);
    ASSERT_EQ(skill.GetNode().ChildCount(), 1);
    const Node& centre = skill.GetNode().Child(0);
    EXPECT_LT(Length(centre.Position() - skill.GetNode().Position()), 1e-4f);
    EXPECT_GT(Length(first.root->Position() - centre.Position()), 10);

    // Rings that overlap need a centre each; one whose ring is over takes the next, so the count stays put.
    skill.coolTime = skill.lifeTime / 3;
    const float period = float(skill.coolTime) / 1000;
    Wait(4 * float(skill.lifeTime) / 1000);
    const int centres = skill.GetNode().ChildCount();
    EXPECT_GE(centres, 3);
    EXPECT_LE(centres, 4);
    // Eight more rings must do with the centres already there; one extra child for each ring would
    // show here.
    Wait(8 * period);
    EXPECT_EQ(skill.GetNode().ChildCount(), centres);
}

}  // namespace
}  // namespace duskrun
