/*
 * Drives the hero about the field with a simulated finger and checks the stick, the ground tiles,
 * the walls and the camera's zoom. Walk is the shared tool: it holds the stick in one direction
 * and, on each frame, compares the area of ground in view with the area of the view. The tests
 * then read where the hero and the camera ended up.
 */
#include "battle/field/camera_manager.h"
#include "battle/field/field_manager.h"
#include "battle/field/field_tile_manager.h"
#include "battle/field/input_manager.h"
#include "engine/physics/character_controller.h"
#include "engine/render/sprite_renderer.h"
#include "support/run_test.h"

namespace duskrun {
namespace {

constexpr int kCorridorStage = 3;
constexpr int kClosedStage = 5;
// The stick is centred where the finger first lands, so drags are given as offsets from this
// point.
constexpr Vec2 kThumb{500, 600};

class Field : public RunTest {
protected:
    static Vec2 HeroPosition() { return Hero().GetNode().Position(); }
    static Camera& View() { return *CameraManager::Inst->mainCamera; }

    /// Holds the stick this way, checking on every frame that there is ground under the whole view.
    void Walk(Vec2 direction, float seconds) {
        // The renderers are gathered once, before the walk, so ground made later would not be
        // counted. The same tiles have to keep up with the hero.
        const auto tiles = FindObjectOfType<FieldTileManager>()->GetNode().GetComponentsInChildren<SpriteRenderer>();
        driver->Press(kThumb);
        driver->Move(kThumb + direction * 100.0f);
        for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end; driver->Step()) {
            const Rect view = View().ViewRect();
            float covered = 0;
            for (const auto& tile : tiles) {
                const Rect part = tile->WorldBounds().Intersection(view);
                if (!part.IsEmpty()) covered += part.Width() * part.Height();
            }
            // Each tile adds the part of it that lies in view. A gap makes the sum too small and
            // an overlap makes it too large, so either one fails.
            ASSERT_NEAR(covered, view.Width() * view.Height(), 1);
        }
        driver->Release();
    }
};

TEST_F(Field, TheStickGivesFullSpeedForAnyDragAndIgnoresASecondFinger) {
    StartQuiet();
    const CharacterController& legs = *Hero().mMoveController2D;
    driver->Press(kThumb);
    // Drags of 3 and 300 must give the same speed and the same stick offset of 50: only the
    // direction of the drag counts.
    for (const float drag : {3.0f, 300.0f}) {
        driver->Move(kThumb + Vec2{drag, 0});
        driver->Step();
        EXPECT_EQ(legs.CurrentMovement(), Vec2(legs.walkSpeed, 0));
        EXPECT_LT(Distance(InputManager::Inst->trans_stick->Position(), kThumb + Vec2{50, 0}), 0.01f);
    }
    // A second pointer goes down and up elsewhere. It must neither steer the hero nor end the
    // first finger's hold.
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Input::Queue(PointerEvent{phase, {900, 900}, 2});
        driver->Step();
    }
    EXPECT_GT(legs.CurrentMovement().x, 0);

    // Back at its starting point the drag has no direction, so the hero stops though the finger is
    // still down.
    driver->Move(kThumb);
    driver->Step();
    EXPECT_EQ(legs.CurrentMovement(), Vec2(0, 0));
    driver->Move(kThumb + Vec2{0, 80});
    driver->Release();
    EXPECT_EQ(legs.CurrentMovement(), Vec2(0, 0));
}

TEST_F(Field, TheGroundNeverRunsOutUnderTheWidestView) {
    StartQuiet();
    CameraManager::Inst->BossZoomOut = 100;
    Wait(4);
    CameraManager::Inst->PlayerCamera_ZoomOut_EnemyEvent(0.1f);
    Walk({1, 1}, 10);
    // A zoom-out of 100 was asked for, yet the view stops at 60. The second walk covers the ground
    // at this widest size.
    EXPECT_EQ(View().size, 60);
    Walk({-1, -0.8f}, 20);
    EXPECT_LT(HeroPosition().y, -50);
}

TEST_F(Field, ACorridorsWallsTravelWithTheHeroAndAClosedFieldHoldsHim) {
    StartQuiet({.stage = kCorridorStage});
    // The slant drives him into the side wall early and along it for the rest, so a great height
    // shows that the walls came with him.
    Walk({1, 3}, 15);
    EXPECT_GT(HeroPosition().y, 140);
    EXPECT_NEAR(HeroPosition().x, kCorridorHalfWidth - 1, 1);
    EXPECT_LT(View().ViewRect().max.x, kCorridorHalfWidth + 6);

    StartQuiet({.stage = kClosedStage});
    Walk({-1, -1}, 8);
    EXPECT_NEAR(HeroPosition().x, 1 - kClosedFieldHalfSize, 1);
    EXPECT_NEAR(HeroPosition().y, 1 - kClosedFieldHalfSize, 2);
    EXPECT_TRUE(View().ViewRect().Contains(HeroPosition()));
}

TEST_F(Field, ANewFloorWidensTheViewByTheRushesThatArePast) {
    StartQuiet();
    const float opening = View().size;
    SkipToFloor(3);  // one rush lies on the second floor, and one is still to come
    Wait(4.1f);
    // Only the rush already passed counts, for 5 units. The one still to come must add nothing
    // yet.
    EXPECT_EQ(View().size, opening + 5);
}

}  // namespace
}  // namespace duskrun
