/*
 * Checks how window sizes, cameras, key and finger events and web addresses are translated into
 * what game code sees. Screen, Input and WebBrowser are used through static calls, so their state
 * is shared and a test that changes it has to put it back. Input is queued first and becomes
 * visible with the next engine step.
 */
#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/web_browser.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace duskrun {
namespace {

class PlatformTest : public testing::Test {
protected:
    // The window size is static and would otherwise carry over into the next test.
    ~PlatformTest() override { Screen::SetWindowSize(540, 960); }

    // The clock is declared before the engine, so it exists when the engine is built and outlives
    // it.
    ManualClock clock;
    Engine engine{{}, clock};
};

TEST_F(PlatformTest, ATallWindowShowsMoreAndAWideOneGetsBars) {
    Screen::SetWindowSize(360, 840);
    // The width always maps to 1080, a factor of 3 here, so the height becomes 840 * 3 = 2520.
    EXPECT_NEAR(Screen::Height(), 2520, 0.01f);
    EXPECT_EQ(Screen::FromWindow({0, 840}), Vec2(0, 0));

    Screen::SetWindowSize(1000, 960);
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    // At 1000 by 960 the height sets the factor, 1920 / 960 = 2. The picture is 540 window units
    // wide, leaving bars of (1000 - 540) / 2 = 230 on either side. Window y counts down and screen
    // y counts up.
    EXPECT_EQ(Screen::FromWindow({500, 0}), Vec2(540, 1920));
    EXPECT_EQ(Screen::FromWindow({230, 960}), Vec2(0, 0));
}

TEST_F(PlatformTest, TheCamerasSizeIsHalfItsHeightAndTheLatestCameraIsTheMainOne) {
    Camera& first = Node::Create("First").Add<Camera>();
    Camera& second = Node::Create("Second").Add<Camera>();
    second.size = 16;
    second.GetNode().SetPosition({100, 50});
    // Half the height is 16 and half the width 16 * 1080 / 1920 = 9, so the top right corner is
    // (100 + 9, 50 + 16).
    EXPECT_EQ(second.ScreenToWorld({1080, 1920}), Vec2(109, 66));
    EXPECT_EQ(second.WorldToScreen({91, 50}), Vec2(0, 960));

    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(PlatformTest, AKeyIsPressedForOneFrameEvenWhenTappedBetweenTwo) {
    Input::Queue(KeyEvent{Key::Space, true});
    Input::Queue(KeyEvent{Key::Space, false});
    Input::Queue(KeyEvent{Key::A, true});
    engine.Step();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::WasReleased(Key::Space) && !Input::IsHeld(Key::Space));

    Input::Queue(KeyEvent{.key = Key::A, .repeat = true});
    engine.Step();
    EXPECT_FALSE(Input::WasPressed(Key::Space) || Input::WasPressed(Key::A));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
}

TEST_F(PlatformTest, FingersAreSeparatePointersInScreenUnits) {
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        const SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = 0.25f, .y = 0.25f}};
        Input::Queue(TranslateInput(event, {270, 480}, 2).value());
        engine.Step();
    };
    finger(SDL_FINGERDOWN, 0);
    EXPECT_NE(Input::PointerEvents().front().id, kMousePointer);
    // A quarter of 1080 is 270; a quarter down from the top leaves 1920 * 0.75 = 1440.
    EXPECT_EQ(Input::PointerEvents().front().position, Vec2(270, 1440));

    finger(SDL_FINGERDOWN, 7);
    finger(SDL_FINGERUP, 0);
    // Fingers also act as the left button, which stays held until the last one lifts.
    EXPECT_TRUE(Input::IsHeld(Key::MouseLeft));
    finger(SDL_FINGERUP, 7);
    EXPECT_TRUE(Input::WasReleased(Key::MouseLeft));
}

TEST(WebBrowser, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    WebBrowser::SetLauncher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    for (const char* address :
         {"file:///etc/passwd", "--help", "", "https://a.example/\nx", "https://a.example/?a&b"}) {
        WebBrowser::Open(address);
    }
    // The launcher refers to the local vector, so it has to be replaced before the test returns.
    WebBrowser::SetLauncher({});
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?a&b"));
}

}  // namespace
}  // namespace duskrun
