/*
 * Steps a camera rig while its target node moves, and checks where the camera's node ends up: on
 * the target, inside a confiner or shaken about it.
 */
#include "engine/render/camera_rig.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest() { rig.target = hero; }

    Node& hero = Node::Create("Hero");
    Node& node = Node::Create("Camera");
    Camera& camera = node.Add<Camera>();
    CameraRig& rig = node.Add<CameraRig>();
};

TEST_F(CameraRigTest, StartsOnItsTargetThenCatchesUpAlongTheFreeAxes) {
    hero.SetPosition({20, 20});
    Step();
    EXPECT_EQ(node.Position(), Vec2(20, 20));

    rig.lockY = true;
    hero.SetPosition({30, 30});
    Step();
    EXPECT_THAT(node.Position().x, testing::AllOf(testing::Gt(20), testing::Lt(25)));
    StepSeconds(1);
    EXPECT_LT(Distance(node.Position(), {30, 20}), 0.01f);
}

TEST_F(CameraRigTest, KeepsTheViewInsideTheConfinerAndCentresWhereItCannot) {
    rig.SetSize(10);
    rig.confiner = Node::Create("Corridor").Add<BoxCollider>(Vec2(4, 100), ColliderKind::Trigger);
    hero.SetPosition({30, 300});
    Step();
    // The corridor ends at y = 50 and the view reaches 10 above its centre, so y stops at 40.
    // Being only 4 wide, the corridor cannot hold the view, and x goes to its middle.
    EXPECT_EQ(node.Position(), Vec2(0, 40));
}

TEST_F(CameraRigTest, AShakeRunsOutDuringAPauseAndLeavesNoDrift) {
    // Settles the rig on the target at the origin, so that the lengths below measure the shake
    // alone.
    Step();
    Time::SetScale(0);
    rig.Shake();
    Step();
    EXPECT_GT(Length(node.Position()), 0.1f);
    StepSeconds(0.5f);
    EXPECT_LT(Length(node.Position()), 1e-4f);
}

}  // namespace
}  // namespace duskrun
