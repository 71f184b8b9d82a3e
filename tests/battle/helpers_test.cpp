/*
 * Tests three small battle helpers on a bare node, without a battle. The two animation tests share
 * a clip player with two clips and read its current time to see whether a clip stepped, restarted
 * or changed. The last one checks a scene change on a timer.
 */
#include <set>

#include "battle/helpers/animator_fps_controller.h"
#include "battle/helpers/auto_transition.h"
#include "battle/helpers/skeleton_anim_handler.h"
#include "engine/anim/clip_player.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

class BattleHelpers : public EngineTest {
protected:
    // The node must be declared before the player, whose initializer adds to it. Both clips last
    // ten seconds, so neither ends within a test.
    Node& node = Node::Create("Creature");
    ClipPlayer& player = node.Add<ClipPlayer>().Add(Clip("Idle").Lasting(10)).Add(Clip("Move").Lasting(10));
};

TEST_F(BattleHelpers, ASlowAnimatorStepsAFewTimesASecondAndLosesNoTime) {
    AnimatorFPSController& slow = node.Add<AnimatorFPSController>();
    player.Play("Move");
    std::set<float> poses;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        slow.Advance(Time::Delta());
        // A set keeps each clip time once, so frames that hold a pose add nothing. The 120 frames
        // span two seconds and should leave about 12 poses.
        poses.insert(player.CurrentTime());
    }
    EXPECT_NEAR(static_cast<double>(poses.size()), 12, 1);
    // The slack covers time saved up for the next pose but not yet shown.
    EXPECT_NEAR(player.CurrentTime(), 2, 0.35);
}

TEST_F(BattleHelpers, TheSameAnimationStateDoesNotRestartItsClip) {
    SkeletonAnimHandler& handler = node.Add<SkeletonAnimHandler>();
    handler.SetAnimation(AnimState::Move);
    StepSeconds(1);
    // A restart would put the clip back to 0 here, where 1 is expected.
    handler.SetAnimation(AnimState::Move);
    EXPECT_NEAR(player.CurrentTime(), 1, 0.05);
    handler.SetAnimation(AnimState::Idle);
    EXPECT_TRUE(player.IsPlaying("Idle"));
}

TEST_F(BattleHelpers, AnAutoTransitionLoadsItsSceneAfterItsTime) {
    world.RegisterScene("next", [] {});
    world.Build([this] {
        AutoTransition& transition = node.Add<AutoTransition>();
        transition.sec = 1;
        transition.nextSceneName = "next";
    });
    StepSeconds(0.9f);
    EXPECT_NE(world.SceneName(), "next");
    StepSeconds(0.2f);
    EXPECT_EQ(world.SceneName(), "next");
}

}  // namespace
}  // namespace duskrun
