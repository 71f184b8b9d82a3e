/*
 * Steps bodies through frames and checks where they end up: when they keep or lose velocity, how
 * they take positions, turns and scales set by hand, and how frozen axes, resting contact and the
 * character controller behave. A test places nodes with the fixture's helpers, advances the world
 * with Step or StepSeconds, then reads positions or takes the lines of a ContactLog. A frame lasts
 * one physics step unless a test sets clock.frameSeconds itself. The repeat test at the end builds
 * its own worlds and compares two runs.
 */
#include <limits>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics_fixture.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, MassAndDragSurviveDeactivationAndResizingButVelocityDoesNot) {
    Node& node = Ball("enemy", {0, 0});
    Body& body = node.Add<Body>();
    body.SetMass(10);
    body.SetDrag(5);
    body.SetVelocity({0, 9});
    Step();
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(body.Velocity(), Vec2(0, 0));

    // Under a steady push, drag settles the speed at force / (mass * drag) = 200 / (10 * 5) = 4.
    // The radius flips between 1 and 2 on each pass, so a mass recomputed from the circle's area,
    // or a drag lost while the node was off, would end at another speed.
    for (int i = 0; i < 150; ++i) {
        node.GetComponent<CircleCollider>()->SetRadius(static_cast<float>(1 + i % 2));
        body.AddForce({200, 0});
        Step();
    }
    EXPECT_NEAR(body.Velocity().x, 200.0f / (10 * 5), 0.01f);
}

TEST_F(BodyTest, MovesEvenlyBetweenStepsAndTeleportsWithoutASmear) {
    // At 60 frames a second, a speed of 6 has to show as 6 / 60 = 0.1 units per frame and 120
    // degrees a second as 2, whatever the length of a physics step.
    clock.frameSeconds = 1.0f / 60;
    Node& node = At("shot", {0, 0});
    node.SetActive(false);
    Body& body = node.Add<Body>(BodyType::Kinematic);
    body.SetVelocity({6, 0});
    body.SetAngularVelocity(120);
    node.SetActive(true);
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float x = node.Position().x;
        const float degrees = node.Rotation();
        Step();
        EXPECT_NEAR(node.Position().x - x, 0.1f, 1e-3f);
        EXPECT_NEAR(node.Rotation() - degrees, 2, 1e-2f);
    }

    // A node shown between its old and new physics positions would appear somewhere on the way to
    // the target. The bound of 0.13 leaves room for one frame of travel, 0.1, and little else.
    node.SetPosition({100, 50});
    Step();
    EXPECT_LT(Distance(node.Position(), {100, 50}), 0.13f);
    EXPECT_EQ(body.Velocity(), Vec2(6, 0));
}

TEST_F(BodyTest, KeepsItsSpeedWhileTurnedByHandOrCarriedByItsParent) {
    clock.frameSeconds = 1.0f / 60;
    Node& carrier = At("carrier", {0, 0});
    Node& shot = carrier.AddChild("shot");
    shot.Add<Body>(BodyType::Kinematic).SetVelocity({10, 0});
    for (int frame = 1; frame <= 60; ++frame) {
        carrier.SetPosition({0.05f * static_cast<float>(frame), 0});
        shot.SetRotation(static_cast<float>(frame));
        Step();
    }
    // In one second the shot flies 10 units by itself and the carrier brings it 60 * 0.05 = 3
    // further. The angle is compared exactly because the value written in the last frame must come
    // back untouched.
    EXPECT_NEAR(shot.Position().x, 10 + 3, 0.25f);
    EXPECT_EQ(shot.Rotation(), 60);
}

TEST_F(BodyTest, ACapsuleRestsOnTheGroundThroughResizingAndFreezing) {
    Physics::SetGravity({0, -20});
    Block("ground", {0, -1}, {40, 2});
    Node& hero = At("hero", {0, 4});
    auto& capsule = hero.Add<CapsuleCollider>(Vec2(1, 3));
    Body& body = hero.Add<Body>();
    body.FreezeRotation(true);
    hero.Add<ContactLog>();
    StepSeconds(1.5f);
    EXPECT_NEAR(hero.Position().y, 1.5f, 0.03f);
    EXPECT_THAT(LogOf(hero).Take(), ElementsAre("hit ground"));

    // Height 2 with the centre lowered by 0.5 keeps the underside on the ground, 1.5 - 0.5 - 1 =
    // 0, and puts the top at 2. The capsule thus never leaves the ground, and the log may show
    // neither an exit nor a second hit.
    capsule.SetSize({1, 2});
    capsule.SetOffset({0, -0.5f});
    body.FreezeX(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(capsule.Bounds().max.y, 2, 0.03f);
    EXPECT_THAT(LogOf(hero).Take(), IsEmpty());
    EXPECT_GT(LogOf(hero).stays, 25);
}

TEST_F(BodyTest, ASolidOnItsBodysNodeTakesANewScaleOrTurnWhileItMoves) {
    Ball("above", {0, 3.5f});
    Ball("beside", {-3, 10});
    Node& mover = Ball("mover", {0, 0});
    mover.Add<Body>().SetVelocity({0.5f, 0});
    Node& arm = At("arm", {0, 10});
    arm.Add<CircleCollider>(0.5f).SetOffset({3, 0});
    arm.Add<ContactLog>();
    Body& armBody = arm.Add<Body>();
    armBody.FreezeRotation(true);
    armBody.SetVelocity({0, 0.5f});
    Step(3);
    EXPECT_THAT(LogOf(mover).Take(), IsEmpty());
    EXPECT_THAT(LogOf(arm).Take(), IsEmpty());

    // Scale 3 gives the mover a radius of 3, and 3 + 1 exceeds the 3.5 to the ball above. Half a
    // turn swings the arm's offset circle from x = 3 to x = -3, onto the ball beside it;
    // FreezeRotation does not block a turn set by hand.
    mover.SetLocalScale(3);
    arm.SetRotation(180);
    Step();
    EXPECT_THAT(LogOf(mover).Take(), ElementsAre("hit above"));
    EXPECT_THAT(LogOf(arm).Take(), ElementsAre("hit beside"));
}

TEST_F(BodyTest, FrozenAxesHoldAgainstPushesButNotAgainstPlacing) {
    Physics::SetGravity({0, -20});
    Block("slope", {0, -3}, {40, 2}).SetRotation(30);
    Node& walker = Ball("walker", {0, 2});
    walker.Add<Body>().FreezeX(true);
    Node& clinging = Ball("clinging", {50, 0});
    Body& clingingBody = clinging.Add<Body>();
    // Freezing Y has to cancel both gravity and the upward 5, while X runs on to 50 + 2 * 1 = 52.
    clingingBody.FreezeY(true);
    clingingBody.SetVelocity({1, 5});
    Node& wall = Ball("wall", {-50, 0});
    wall.Add<Body>().FreezeAll(true);
    Ball("falling", {-50, 3}).Add<Body>();
    StepSeconds(2);
    EXPECT_NEAR(walker.Position().x, 0, 0.02f);
    // At x = 0 the resting ball's centre is (1 + 1) / cos 30° = 2.31 above the middle of the
    // tilted block, so y = -3 + 2.31 = -0.69.
    EXPECT_NEAR(walker.Position().y, -0.69f, 0.05f);
    EXPECT_LT(Distance(clinging.Position(), {52, 0}), 0.05f);
    EXPECT_EQ(wall.Position(), Vec2(-50, 0));
    EXPECT_THAT(LogOf(wall).Take(), ElementsAre("hit falling"));

    walker.SetPosition({-3, 2});
    StepSeconds(1);
    EXPECT_NEAR(walker.Position().x, -3, 0.02f);
}

TEST_F(BodyTest, NumbersThatAreNotFiniteNeverReachTheSimulation) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    Node& node = Ball("ball", {0, 0});
    Body& body = node.Add<Body>();
    EXPECT_THROW(body.SetVelocity({kNan, 0}), std::invalid_argument);
    // Unlike SetVelocity, placing a node at NaN does not throw. The steps have to get past it, and
    // meeting the zone proves that the ball works again once its position is finite.
    node.SetPosition({kNan, kNan});
    Step(2);
    node.SetPosition({5, 5});
    Zone("zone", {5, 5});
    EXPECT_THAT(Next(node), ElementsAre("+zone"));
}

TEST_F(BodyTest, TheCharacterWalksAtItsSpeedSlidesAlongWallsAndKeepsItsDirection) {
    Node& hero = Ball("hero", {0, 0});
    auto& controller = hero.Add<CharacterController>();
    controller.walkSpeed = 10;
    // The length of the movement does not matter here: (300, 400) becomes the direction (0.6,
    // 0.8), and walkSpeed 10 turns that into 6 and 8 units a second. It is set once and stays in
    // force over the following steps.
    controller.SetMovement({300, 400});
    StepSeconds(1);
    EXPECT_LT(Distance(hero.Position(), {6, 8}), 0.25f);

    // The wall's near face is at 9 - 1 = 8, which stops a ball of radius 1 at x = 7. Its speed
    // along the wall stays 8, taking y from 8 to 16.
    Block("wall", {9, 0}, {2, 100});
    StepSeconds(1);
    EXPECT_NEAR(hero.Position().x, 7, 0.03f);
    EXPECT_NEAR(hero.Position().y, 16, 0.25f);

    controller.SetMovement({0, 0});
    Step(2);
    const Vec2 stop = hero.Position();
    StepSeconds(1);
    EXPECT_LT(Distance(hero.Position(), stop), 0.01f);
    EXPECT_EQ(controller.CurrentMovement(), Vec2(0, 0));
    EXPECT_EQ(controller.CurrentDirection(), Vec2(0.6f, 0.8f));
}

/// Where a crowd ends up that presses on one spot while some of it is recycled.
std::vector<Vec2> CrowdOutcome() {
    // Clock and world are local, so two calls share nothing except state the engine might keep
    // outside a World, and the comparison would expose that.
    ManualClock clock;
    World world(clock);
    std::vector<Body*> crowd;
    for (int i = 0; i < 60; ++i) {
        Node& node = Node::Create("enemy");
        node.SetPosition(DirectionOf(static_cast<float>(i) * 37) * static_cast<float>(3 + i % 7));
        node.Add<CircleCollider>();
        crowd.push_back(&node.Add<Body>());
    }
    for (std::size_t frame = 0; frame < 120; ++frame) {
        for (Body* body : crowd) body->AddForce(Normalized(body->GetNode().Position()) * -20.0f);
        crowd[frame * 7 % crowd.size()]->GetNode().SetActive(frame % 3 != 0);
        world.Step();
    }
    std::vector<Vec2> positions;
    for (Body* body : crowd) positions.push_back(body->GetNode().Position());
    return positions;
}

// The positions are compared without a tolerance, so a difference in the order of solving is
// enough to fail.
TEST(PhysicsRepeatTest, TheSameCrowdEndsInTheSamePlaces) { EXPECT_EQ(CrowdOutcome(), CrowdOutcome()); }

}  // namespace
}  // namespace duskrun
