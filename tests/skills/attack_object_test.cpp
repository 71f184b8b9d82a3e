/*
 * Checks the life of a pooled attack object: whom it hits, what a life cut short leaves behind,
 * and when the pool may hand the object out again. A small attack type is registered under a test
 * address, and the fixture takes it from the pool, resets it and launches it. The tests then step
 * time and read the dummies' hits and the object's flags.
 */
#include "engine/tween/node_tweens.h"
#include "skills/attack_pool.h"
#include "skills/attack_template.h"
#include "support/engine_test.h"
#include "support/training_dummy.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Grows all its life, so that a tween left over from an earlier life shows.
class Swelling : public AttackObject {
    Task<> Live(CancelToken life) override {
        // Only an evolved life grows, so any change of scale in a later plain life must have been
        // carried over.
        if (isEvolve) Own(TweenScale(GetNode(), 5.0f, 1));
        co_await Delay(lifeTime, life);
    }
};

class AttackObjectTest : public EngineTest {
protected:
    AttackObjectTest() { RegisterAttack<Swelling>("shot", {.radius = 0.5f}); }

    AttackObject& Fire(AttackValues values) {
        AttackObject& shot = pool.Take("shot", parent);
        shot.hitSound = AttackObject::kSilent;
        // A reused object may still hold the place and scale of its last life, so both are set
        // before the launch.
        shot.root->SetPosition({0, 0});
        shot.root->SetLocalScale(1);
        shot.Initialize(values);
        return shot;
    }

    Node& parent = Node::Create("Pool");
    AttackPool pool;
};

TEST_F(AttackObjectTest, HitsEachLivingTargetOncePerEntryAndSparesTheHero) {
    TrainingDummy& first = TrainingDummy::At({3, 0});
    TrainingDummy& dead = TrainingDummy::At({5, 0});
    TrainingDummy& hero = TrainingDummy::At({7, 0});
    TrainingDummy& last = TrainingDummy::At({9, 0});
    dead.hp = 0;
    hero.GetNode().SetTag(tags::kPlayer);

    // At 10 units a second for one second the shot passes x = 3, 5, 7 and 9, so the far dummy also
    // shows that the earlier ones did not stop it.
    Fire({.damage = 7, .lifeTime = 1000, .moveVector = {10, 0}});
    StepSeconds(1.2f);
    EXPECT_THAT(first.hits, ElementsAre(7));
    EXPECT_THAT(last.hits, ElementsAre(7));
    EXPECT_THAT(dead.hits, IsEmpty());
    EXPECT_THAT(hero.hits, IsEmpty());
}

TEST_F(AttackObjectTest, ALifeCutShortLeavesTheNextOneAlone) {
    AttackObject& shot = Fire({.lifeTime = 300, .isEvolve = true});
    StepSeconds(0.1f);
    shot.ObjectEndToSleep();

    // The same address proves the object was reused; with a different one the checks below would
    // say nothing about leftovers.
    ASSERT_EQ(&Fire({.lifeTime = 1000}), &shot);
    // This reaches 1.0 s in all. The first life would have ended at 0.3 s and its tween would
    // still be running, so either one left over would show here.
    StepSeconds(0.9f);
    EXPECT_TRUE(shot.IsLiving());
    EXPECT_EQ(shot.GetNode().LocalScale().x, 1);
    StepSeconds(0.2f);
    EXPECT_TRUE(shot.isReusable);
    EXPECT_FALSE(shot.GetNode().IsActive());
}

TEST_F(AttackObjectTest, AShrinkingObjectIsHarmlessAndNotYetFree) {
    AttackObject& shot = Fire({.damage = 1, .lifeTime = 100});
    // Life ends at 0.1 s and shrinking then lasts until 0.6 s. The dummy arrives at 0.2 s and the
    // second shot is taken at 0.3 s, both in between.
    shot.shrinkTime = 0.5f;
    StepSeconds(0.2f);
    TrainingDummy& late = TrainingDummy::At({0, 0});
    StepSeconds(0.1f);
    EXPECT_THAT(late.hits, IsEmpty());
    EXPECT_NE(&Fire({.lifeTime = 5000}), &shot);

    pool.ForceAllToSleep();
    EXPECT_EQ(pool.FirstAwake(), nullptr);
}

}  // namespace
}  // namespace duskrun
