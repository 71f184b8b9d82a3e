/*
 * Checks how a clip player moves a small model, a node with one arm, through keyed clips. Time
 * reaches the player either through engine steps or through a direct advance by hand, and the
 * tests follow the arm's transform, the player's clock and a list of names heard from its events.
 * They cover clips that add to a model's pose, marks, switching by trigger or flag, hidden models,
 * and transforms put off while out of sight.
 */
#include "engine/anim/clip_player.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

class ClipPlayerTest : public EngineTest {
protected:
    ClipPlayerTest() {
        // The arm rests away from the origin, so a clip that overwrote the pose instead of adding
        // to it would show.
        arm.SetLocalPosition({10, 0});
        player.marked.Add([this](const std::string& name) { heard.push_back(name); });
    }

    // Members are initialised in this order, and both the arm and the player are made from the
    // node.
    Node& node = Node::Create("Model");
    Node& arm = node.AddChild("Arm");
    ClipPlayer& player = node.Add<ClipPlayer>();
    std::vector<std::string> heard;
};

TEST_F(ClipPlayerTest, ASharedClipMovesEachModelFromItsOwnPoseAndHoldsTheEnd) {
    const Clip wave = Clip("Wave").Move("Arm", {{0, {0, 0}}, {1, {0, 4}}}).Show("Arm", {{0, true}, {0.75f, false}});
    Node& twin = Node::Create("Twin");
    twin.AddChild("Arm");
    twin.Add<ClipPlayer>().Add(wave).Play();
    player.Add(wave).Play("Wave");
    StepSeconds(0.5f);
    // Halfway through a rise from 0 to 4 the height is 2, added to a rest at x = 10 here and at x
    // = 0 for the twin.
    EXPECT_LT(Distance(arm.LocalPosition(), {10, 2}), 0.01f);
    EXPECT_LT(Distance(twin.Child(0).LocalPosition(), {0, 2}), 0.01f);
    EXPECT_TRUE(arm.IsActive());

    StepSeconds(1);
    // At 1.5 seconds the clip has ended, so its last keys hold: height 4, and hidden since 0.75.
    EXPECT_EQ(arm.LocalPosition(), Vec2(10, 4));
    EXPECT_FALSE(arm.IsActive() || player.IsPlaying());
    player.Rewind("Wave");
    EXPECT_EQ(arm.LocalPosition(), Vec2(10, 0));
    EXPECT_THROW(player.Play("Dance"), std::invalid_argument);
}

TEST_F(ClipPlayerTest, MarksComeOncePerLoopEvenInLongStepsByHand) {
    // The marks are added out of order on purpose, yet they must be heard by time.
    player.Add(Clip("Walk").Mark(0.5f, "right").Mark(0, "left").Lasting(1).Loop());
    player.playOnEnable = true;
    player.SetEnabled(false);
    StepSeconds(1);
    EXPECT_TRUE(heard.empty());
    player.Advance(0.25f);
    // The clock goes from 0.25 to 2.25 in one call and passes 0.5, 1, 1.5 and 2, which gives four
    // marks after the first "left".
    player.Advance(2);
    EXPECT_THAT(heard, ElementsAre("left", "right", "left", "right", "left"));
}

TEST_F(ClipPlayerTest, TriggersAndFlagsSwitchClipsAndGiveThePoseBack) {
    player.Add(Clip("Idle").Lasting(1).Loop())
        .Add(Clip("Shoot").Scale("Arm", {{0, 1}, {1.5f, 2}}).Then("Idle"))
        .Add(Clip("tackle").Turn("Arm", {{0, 30}}).Loop())
        .Link("bullet", "Shoot");
    player.entered.Add([&](const std::string& clip) { heard.push_back(clip); });
    player.SetTrigger("bullet");
    EXPECT_EQ(player.CurrentLength(), 1.5f);
    // Clearing a flag whose clip is not playing and pulling an unknown trigger both leave "Shoot"
    // running, as the list of entered clips shows.
    player.SetFlag("tackle", false);
    player.SetTrigger("unknown");
    StepSeconds(2);
    // "Shoot" ended at scale 2, but the change to "Idle" gives back the resting scale.
    EXPECT_EQ(arm.LocalScale(), Vec2(1, 1));

    player.SetFlag("tackle", true);
    // Setting a flag that is already set does not enter the clip again.
    player.SetFlag("tackle", true);
    StepSeconds(1);
    EXPECT_EQ(arm.LocalRotation(), 30);
    player.SetFlag("tackle", false);
    EXPECT_EQ(arm.LocalRotation(), 0);
    EXPECT_THAT(heard, ElementsAre("Shoot", "Idle", "tackle", "Idle"));
}

TEST_F(ClipPlayerTest, AMomentThatTakesOverEndsTheRestOfItsClip) {
    player.Add(Clip("Open").Call(0.1f, [](Node& self) { self.SetActive(false); }).Mark(0.2f, "late").Then("Open"));
    player.Play();
    // One advance spans the call at 0.1, the mark at 0.2 and the follow-up clip. The call switches
    // the node off, so nothing after it may happen.
    player.Advance(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipPlayerTest, AClipAskedForWhileHiddenPlaysOnceShownAndUnscaledOnesIgnoreThePause) {
    player.Add(Clip("Idle").Loop()).Add(Clip("Burst").Mark(0.2f, "bang"));
    player.playOnEnable = true;
    node.SetActive(false);
    player.Play("Burst");
    StepSeconds(1);
    // Paused, a full second brings the clip no nearer its mark at 0.2; once unscaled, a quarter
    // second passes it.
    Time::SetScale(0);
    node.SetActive(true);
    StepSeconds(1);
    EXPECT_TRUE(heard.empty());
    player.unscaled = true;
    StepSeconds(0.25f);
    EXPECT_THAT(heard, ElementsAre("bang"));
}

TEST_F(ClipPlayerTest, OutOfSightTheTransformsWaitForTheCameraAMarkOrTheEnd) {
    Node::Create("Camera").Add<Camera>().size = 5;
    // The rise's height over its time, as a mark's listener sees it.
    std::vector<float> paces;
    // "Rise" climbs 8 units a second, so a pose brought up to date before the mark gives 4 / 0.5 =
    // 8. A stale pose would give less.
    player.marked.Add([&](const std::string&) { paces.push_back(arm.LocalPosition().y / player.CurrentTime()); });
    player.Add(Clip("Bob").Move("Arm", {{0, {0, 0}}, {1, {0, 4}}}).Loop())
        .Add(Clip("Rise").Move("Arm", {{0, {0, 0}}, {1, {0, 8}}}).Mark(0.5f, "half"));
    player.sightReach = 2;
    node.SetLocalPosition({100, 0});
    player.Play("Bob");
    StepSeconds(0.5f);
    EXPECT_EQ(arm.LocalPosition(), Vec2(10, 0));
    EXPECT_GT(player.CurrentTime(), 0.4f);

    // Near enough that only the reach is in sight.
    node.SetLocalPosition({0, 6.5f});
    Step();
    EXPECT_EQ(arm.LocalPosition(), Vec2(10, 4 * player.CurrentTime()));
    node.SetLocalPosition({100, 0});
    StepSeconds(0.25f);
    EXPECT_LT(arm.LocalPosition().y, 4 * player.CurrentTime());
    // Switching the player off writes the pose it still owed.
    player.SetEnabled(false);
    EXPECT_EQ(arm.LocalPosition(), Vec2(10, 4 * player.CurrentTime()));
    player.SetEnabled(true);

    player.Play("Rise");
    StepSeconds(2);
    EXPECT_THAT(paces, ElementsAre(8));
    EXPECT_EQ(arm.LocalPosition(), Vec2(10, 8));
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace duskrun
