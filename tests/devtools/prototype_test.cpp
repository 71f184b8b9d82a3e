/*
 * Plays the prototype scene with simulated keys and taps and checks the ninja, the guard and the
 * guard's health bar, then opens each demo scene in turn. Most tests arrange the two figures, send
 * input and wait with Until for a state, since the exact frame of an animation or a fall is not
 * fixed. Every prototype test also fails if the driver has counted a fault by its end.
 */
#include <gtest/gtest.h>

#include "devtools/demos/demo_props.h"
#include "devtools/demos/demo_scenes.h"
#include "devtools/prototype/enemy_states.h"
#include "devtools/prototype/prototype_scene.h"
#include "devtools/prototype/ranged_weapon.h"
#include "drive/driver.h"
#include "engine/render/camera.h"

namespace duskrun::prototype {
namespace {

// Keeps the key down for the given time. The last step lets the game take in the release before
// the caller goes on.
void Hold(Driver& driver, Key key, float seconds) {
    Input::Queue(KeyEvent{key, true});
    driver.Wait(seconds);
    Input::Queue(KeyEvent{key, false});
    driver.Step();
}

class PrototypeTest : public testing::Test {
protected:
    void SetUp() override { driver.Wait(0.3f); }
    void TearDown() override { EXPECT_EQ(driver.Faults(), 0); }

    Vec2 At() const { return hero.GetNode().Position(); }
    float GuardHp() const { return guard.enemyHealthStat.CurrentVal(); }
    // Gives up after 15 seconds; the text names what was being waited for.
    void Until(const std::function<bool()>& condition, std::string_view what) { driver.Until(condition, what, 15); }
    /// Puts the hero this far behind the guard, who stands still and looks away, and waits for the camera.
    void SneakUp(float distance) {
        // The long idle time keeps the guard in place, and dropping its target stops it from going
        // after a hero it has already seen.
        guard.idleduration = 100;
        guard.RemoveTarget();
        hero.GetNode().SetPosition(guard.GetNode().Position() - Vec2{distance, 0});
        driver.Wait(1);
    }
    void ShootAtGuard() {
        // The position on screen depends on the camera, so the camera must have settled first,
        // which SneakUp waits for.
        driver.TapAt(Camera::Main()->WorldToScreen(guard.GetNode().Position()));
        driver.Wait(0.35f);
    }

    // Must stay above the two references: members are initialised in this order, and the scene has
    // to exist before the hero and the guard can be found in it.
    Driver driver{{.settings = {.scene = kPrototypeScene}}};
    ninja& hero = *ninja::Instance();
    enemy& guard = *FindObjectOfType<enemy>();
};

TEST_F(PrototypeTest, HeRunsCreepsAndJumpsTwice) {
    Hold(driver, Key::D, 0.5f);
    const float run = At().x;
    driver.PressKey(Key::LeftControl);
    Hold(driver, Key::A, 0.5f);
    EXPECT_GT(run, 4);
    // Creeping back for the same half second must cover less than half the distance he ran.
    EXPECT_LT(run - At().x, run / 2);
    EXPECT_LT(hero.ninjaCollider->Size().y, 2.1f);

    // The same key ends the crouch, so the jumps below start from a standing hero.
    driver.PressKey(Key::LeftControl);
    Hold(driver, Key::A, 0.3f);
    float highest = 0;
    // Three presses but only two jumps: a height of about 11 is what two reach, and the third
    // press must add nothing in the air. Landing gives both jumps back.
    for (int press = 0; press < 3; ++press) {
        driver.PressKey(Key::Space);
        driver.Wait(0.4f);
        highest = std::max(highest, At().y);
    }
    EXPECT_NEAR(highest, 11, 1);
    Until([&] { return hero.OnGround; }, "the landing");
    EXPECT_EQ(hero.jumpLimit, 2);
}

TEST_F(PrototypeTest, HeClingsToAWallAndThrowsAwayFromIt) {
    driver.PressKey(Key::Space);
    Hold(driver, Key::A, 0.6f);
    driver.PressKey(Key::Space);
    Hold(driver, Key::A, 0.45f);
    ASSERT_TRUE(hero.OnWall);
    const float height = At().y;
    driver.PressKey(Key::Q);
    driver.Wait(0.3f);
    // While he clings his height must hardly change; otherwise he is sliding or falling.
    EXPECT_NEAR(At().y, height, 0.05f);
    // The wall is to his left, so the star has to appear on his right although he last moved left.
    EXPECT_GT(FindNodeWithTag("ninjastar")->Position().x, At().x + 1);

    driver.PressKey(Key::Space);
    driver.Wait(1);
    EXPECT_GT(At().y, height + 3);
    Hold(driver, Key::D, 0.3f);
    EXPECT_FALSE(hero.OnWall);
    EXPECT_GT(hero.ninjastarpos->LocalPosition().x, 0);
}

TEST_F(PrototypeTest, ASlashFromBehindDashesKillsAndTheGuardDropsBackIn) {
    SneakUp(5);
    driver.PressKey(Key::E);
    Until([&] { return guard.IsDead(); }, "the kill");
    driver.Wait(0.3f);
    // He started 5 away, so ending within 2.1 shows that the slash itself carried him forward.
    EXPECT_LT(Distance(At(), guard.GetNode().Position()), 2.1f);
    Until([&] { return !guard.IsDead(); }, "the respawn");
    EXPECT_GT(guard.GetNode().Position().y, 40);
    Until([&] { return guard.GetNode().Position().y < 2; }, "the fall");
}

TEST_F(PrototypeTest, StarsArrowsAndBallsEachTakeTheirShare) {
    // With no throwing range and no speed the guard can neither throw back nor walk out of the
    // line of fire.
    guard.throwRange = guard.speed = 0;
    SneakUp(5);
    driver.PressKey(Key::Q);
    driver.Wait(0.6f);
    // One star takes between 5 and 9 of 100. The arrow below takes 10 to 19, which gives 81 to 90.
    EXPECT_NEAR(GuardHp(), 93, 2);

    guard.enemyHealthStat.SetCurrentVal(100);
    driver.Move({700, 1000});
    driver.PressKey(Key::Digit1);
    driver.Wait(1);
    ShootAtGuard();
    EXPECT_NEAR(GuardHp(), 85.5f, 4.5f);
    // The arrow that hit has become a child of the guard, so it stays stuck in him and moves
    // along.
    EXPECT_TRUE(guard.GetNode().Find("arrowTemplate"));

    guard.enemyHealthStat.SetCurrentVal(100);
    // Another press of the same key moves on to the next weapon. Two balls hit for 30 each and
    // leave 40; a third hit would leave 10.
    driver.PressKey(Key::Digit1);
    for (int release = 0; release < 3; ++release) ShootAtGuard();  // the third only reloads
    EXPECT_EQ(GuardHp(), 40);
}

TEST_F(PrototypeTest, AGuardPatrolsSpotsStrikesAndTheHeroRisesWithHisKatana) {
    // A short rest and a long walk let the guard reach the end of his path before he turns and
    // notices the hero.
    guard.idleduration = 0.1f;
    guard.walkingduration = 20;
    guard.RemoveTarget();
    hero.GetNode().SetPosition({15, 1.55f});
    hero.changeWeapon(ninja::kBow);
    Until([&] { return guard.GetNode().Position().x > 22.9f; }, "the end of the patrol");
    Until([&] { return bool(guard.Target); }, "being seen");
    // The pointer form of the cast gives null for any other state, so this waits until the melee
    // state is current.
    Until([&] { return dynamic_cast<const MeleeState*>(&guard.CurrentState()); }, "the melee");

    // One point of health makes the next strike fatal, whatever its damage.
    hero.health = 1;
    Until([&] { return hero.IsDead(); }, "the strike");
    Until([&] { return !hero.IsDead(); }, "the respawn");
    EXPECT_FALSE(guard.MeleeCollider->IsEnabled());
    Until([&] { return At().y < 2; }, "the fall");
    // He died holding the bow, so both ranged flags must be cleared for him to return with the
    // katana.
    EXPECT_FALSE(hero.ranged || hero.rangedRemind);
}

TEST_F(PrototypeTest, AStrikeThatMissesDoesNotStayArmed) {
    SneakUp(6);
    // Starts the strike directly through the animator, because at this distance the guard would
    // not attack by himself. The collider must switch off again without having hit anything.
    guard.anim->SetTrigger("attack");
    Until([&] { return guard.MeleeCollider->IsEnabled(); }, "the strike");
    driver.Wait(0.5f);
    EXPECT_FALSE(guard.MeleeCollider->IsEnabled());
}

TEST_F(PrototypeTest, TheGuardsHealthStaysInItsRangeAndItsBarFollows) {
    enemyHealthStat& health = guard.enemyHealthStat;
    health.SetMaxVal(200);
    EXPECT_EQ(health.MaxValue(), 200);
    const struct {
        float set, current, fill;
    } cases[] = {{250, 200, 1}, {-5, 0, 0}, {50, 50, 0.25f}};
    // With a maximum of 200, a value of 250 stops at 200, -5 stops at 0, and 50 fills a quarter of
    // the bar.
    for (const auto& [set, current, fill] : cases) {
        health.SetCurrentVal(set);
        EXPECT_EQ(health.CurrentVal(), current) << set;
        EXPECT_FLOAT_EQ(health.fillAmount, fill) << set;
    }
    health.HandleBar();
    EXPECT_FLOAT_EQ(health.content->fillAmount, 0.25f);

    // The bar alone may show another value.
    health.SetValue(150);
    EXPECT_FLOAT_EQ(health.fillAmount, 0.75f);
    EXPECT_EQ(health.CurrentVal(), 50);

    // Writes the field directly, past the limit in the setter, so Initialize has to bring 300 down
    // to 200 itself.
    health.currentVal = 300;
    health.Initialize();
    EXPECT_EQ(health.CurrentVal(), 200);
    EXPECT_FLOAT_EQ(health.fillAmount, 1);
    EXPECT_FLOAT_EQ(enemyHealthStat::map(5, 0, 10, 100, 200), 150);
    // The target range may run backwards: 0 lies halfway between -1 and 1, so it maps halfway from
    // 1 down to 0.
    EXPECT_FLOAT_EQ(enemyHealthStat::map(0, -1, 1, 1, 0), 0.5f);
}

TEST(Demos, EachOpensAndTakesEveryKeyWithoutAFault) {
    for (const char* scene : kDemoScenes) {
        // A new driver for every scene, so no state or fault count carries over to the next.
        Driver driver({.settings = {.scene = scene}});
        for (const Key key : {Key::D, Key::A, Key::W, Key::H, Key::J, Key::K, Key::L, Key::Q, Key::E})
            Hold(driver, key, 0.6f);
        driver.Drag({300, 900}, {700, 900});
        // The remaining steps apply only to scenes that contain the object in question; the others
        // skip them.
        if (driver.IsShown("Beam1")) driver.Tap("Beam1"), driver.Tap("Hide");
        if (const auto events = FindObjectOfType<demos::AnimationEvent>())
            EXPECT_EQ(events->enemy->CurrentState(), "death");
        if (FindObjectOfType<demos::Simple_Door_Interaction>()) {
            // The greeting needs W held once more, after the drag and the other keys.
            Hold(driver, Key::W, 0.5f);
            EXPECT_TRUE(driver.IsShown("Greeting"));
        }
        EXPECT_EQ(driver.Faults(), 0) << scene;
    }
}

}  // namespace
}  // namespace duskrun::prototype
