/*
 * Plays through the sample scene as a user would, with taps, drags and waits sent through a
 * Driver, and reads the outcome from node positions, sprites and texts. The fixture launches the
 * scene anew for each test and, after it, requires that no fault occurred. Most checks depend on
 * timing: one made soon after an input looks at an animation under way, and one made after a
 * longer wait looks at its end state.
 */
#include "devtools/sample/sample_scene.h"

#include <gtest/gtest.h>

#include "devtools/sample/small_samples.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

class SampleScene : public testing::Test {
protected:
    // Gives the scene a second to settle, so that positions read at the start of a test are
    // resting ones.
    void SetUp() override { driver.Wait(1); }
    void TearDown() override { EXPECT_EQ(driver.Faults(), 0); }

    Driver driver{{.settings = {.scene = kSampleScene}}};
};

TEST_F(SampleScene, ButtonsAndPopupWorkWhileTimeStandsStill) {
    // With the scale at zero, the button and popup animations below can finish only if they run on
    // unscaled time.
    Time::SetScale(0);
    Node& add = driver.Find("Add");
    const Node& face = *add.Find("Top/Face");
    const float restingY = face.Position().y;
    driver.Press(add.Position());
    driver.Wait(0.2f);
    EXPECT_LT(face.Position().y, restingY - 5);
    // The gauge still reads 5 while the button is held down: the click counts on release.
    EXPECT_EQ(driver.TextOf("Gauge"), "5/10");
    driver.Release();
    driver.Wait(0.2f);
    EXPECT_FLOAT_EQ(face.Position().y, restingY);
    EXPECT_EQ(driver.TextOf("Gauge"), "6/10");

    // A disabled button ignores the tap, so the gauge keeps its 6, and its face turns grey.
    add.GetComponent<QXButton>()->SetInteractive(false);
    driver.TapAt(add.Position());
    EXPECT_EQ(driver.TextOf("Gauge"), "6/10");
    EXPECT_EQ(face.GetComponent<Image>()->sprite, Sprite("ui/button_grey"));

    driver.Tap("Gift");
    driver.Wait(0.5f);
    EXPECT_EQ(driver.Find("Reward/Panel").LocalScale(), Vec2(1));
    // The open popup keeps the controls behind it from being tapped until it is closed.
    EXPECT_FALSE(driver.CanTap("Language"));
    driver.Tap("Close");
    EXPECT_TRUE(driver.CanTap("Language"));
}

TEST_F(SampleScene, TheSwitchPlaysTheOffersOutAndIn) {
    driver.Tap("Switch");
    // Right after the tap the offers are still there, because they play out before they vanish.
    EXPECT_TRUE(driver.IsShown("Offer"));
    driver.UntilGone("Offers", 1);
    driver.Tap("Switch");
    driver.Wait(1);
    for (const Node* offer : driver.Find("Offers").Children()) {
        EXPECT_TRUE(offer->IsActive());
        // A full scale shows that the entrance ran to its end and didn't stop part of the way.
        EXPECT_EQ(offer->LocalScale(), Vec2(1));
    }
}

TEST_F(SampleScene, TabsSwapPagesAndTheListScrollsWithoutClicking) {
    driver.Tap("ListTab");
    EXPECT_FALSE(driver.IsShown("WidgetPage"));
    const Vec2 grip = driver.Find("Entry5").Position();
    // The drag starts on an entry, so it could be mistaken for a click on it; the missing check
    // mark below proves that it wasn't.
    driver.Drag(grip, grip + Vec2(0, 500));
    driver.Wait(2);
    EXPECT_GT(driver.Find("List").GetComponent<ScrollView>()->ScrollPosition(), 400);
    EXPECT_FALSE(driver.IsShown("Check"));

    driver.ScrollTo("Entry18");
    driver.Tap("Entry18");
    EXPECT_TRUE(driver.IsShown("Entry18/Check"));
}

TEST_F(SampleScene, TheLastChestPickedIsTheOpenOneAndShowsItsPrize) {
    // Looks the node up by name on each call, so it reads the sprite shown at that moment.
    const auto picture = [&](const char* name) { return driver.Find(name).GetComponent<Image>()->sprite; };
    driver.Tap("ActionTab");
    driver.Wait(1);
    driver.Tap("PlainChest");
    driver.Tap("RareChest");
    driver.Wait(1);
    // Picking the second chest must also shut the first, hence the check on both icons.
    EXPECT_EQ(picture("PlainChest/Icon"), Sprite("icons/item/chest_normal"));
    EXPECT_EQ(picture("RareChest/Icon"), Sprite("icons/item/chest_rare_open"));
    EXPECT_EQ(picture("Prize"), Sprite("icons/item/gems_3"));
}

TEST_F(SampleScene, EachTimeTheActionPageShowsItsStarsRiseAndLightInTurnWhileTheArrowNudges) {
    const auto alpha = [&](int star) {
        return driver.Find(fmt::format("Stars/Star{}", star)).GetComponent<CanvasGroup>()->alpha;
    };
    // The second visit shows that the animation starts afresh, with the stars dark and low again,
    // and doesn't stay at its end state.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        driver.Tap("ActionTab");
        const Node& row = driver.Find("Stars");
        // Read straight after the tap, before the row has had time to rise; the check after the
        // waits compares against it.
        const float rising = row.Position().y;
        driver.Wait(0.3f);
        // At 0.3 s the first star is ahead of the third, which is less than half lit: they light
        // in turn, not together.
        EXPECT_GT(alpha(1), alpha(3));
        EXPECT_LT(alpha(3), 0.5f);
        driver.Wait(1);
        EXPECT_GT(row.Position().y, rising + 40);
        for (int star = 1; star <= 3; ++star) EXPECT_FLOAT_EQ(alpha(star), 1) << star;

        const Node& arrow = driver.Find("Nudge");
        // The arrow swings to and fro, so two single readings might catch it at the same height.
        // Tracking the extremes over 40 frames gives its real travel.
        float lowest = arrow.Position().y, highest = lowest;
        for (int frame = 0; frame < 40; ++frame) {
            driver.Step();
            lowest = std::min(lowest, arrow.Position().y);
            highest = std::max(highest, arrow.Position().y);
        }
        EXPECT_GT(highest - lowest, 10);
        driver.Tap("WidgetTab");
    }
}

TEST_F(SampleScene, TheToolsChartScrollMakeCoinsAndRepeatTheirDice) {
    driver.Tap("OpenTools");
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("Chart"), "Position(Local) 240 -240");

    const Vec2 grip = driver.Find("Strip").Position();
    // Each drag pulls the strip 700 to the left; five of them are meant to bring it to its far
    // end.
    for (int i = 0; i < 5; ++i) driver.Drag(grip + Vec2(350, 0), grip - Vec2(350, 0));
    driver.Wait(2);
    EXPECT_EQ(FindObjectOfType<UI_ScrollerController>()->index, 9);
    EXPECT_TRUE(driver.TextOf("Strip").find("No. 12") != std::string::npos);
    // The strip reaches at least No. 12, yet fewer than six cells exist, even with the inactive
    // ones counted: cells are reused for the entries in view.
    EXPECT_LT(FindObjectsOfType<CellView>(true).size(), 6);

    driver.Tap("MakeCoin");
    EXPECT_EQ(driver.Find("Shelf").ChildCount(), 1);

    std::vector<std::string> lines;
    // The listener holds a reference to the lines, so it is declared after them and is destroyed
    // first.
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const int seed : {7, 8, 7}) {
        FindObjectOfType<QXRandomSample>()->SetSeed(seed);
        driver.Tap("LogDice");
    }
    EXPECT_NE(lines.at(0), lines.at(1));
    EXPECT_EQ(lines.at(0), lines.at(2));
}

TEST_F(SampleScene, EveryTextFitsInBothLanguages) {
    // One tap on Language per round: the first must lead to the Japanese title, the second to the
    // English one.
    for (const char* title : {"サンプル", "Sample"}) {
        driver.Tap("Language");
        EXPECT_EQ(driver.TextOf("Title"), title);
        // The tabs come before Gift, since its popup would cover them.
        for (const char* button : {"ListTab", "CrowdTab", "ActionTab", "WidgetTab", "Gift", "Claim"}) {
            driver.Tap(button);
            driver.Wait(1);
            // Overflow depends on the laid-out sizes, so the layout is brought up to date before
            // the texts are measured.
            Layout::ArrangeAll();
            for (const auto& text : FindObjectsOfType<Text>()) {
                EXPECT_FALSE(!text->GetText().empty() && text->Overflows()) << text->GetNode().Path();
            }
        }
    }
}

TEST_F(SampleScene, TheCrowdFollowsThePointer) {
    constexpr Vec2 kSpot{700, 1300};
    driver.Tap("CrowdTab");
    driver.TapAt(kSpot);
    driver.Wait(8);
    const Node& crowd = driver.Find("Crowd");
    Vec2 sum{0, 0};
    // The creatures' average position is compared, so a few stragglers don't fail the test. The
    // spot is in screen coordinates and has to be converted to world ones first.
    for (const Node* creature : crowd.Children()) sum += creature->Position();
    EXPECT_LT(Distance(sum / float(crowd.ChildCount()), Camera::Main()->ScreenToWorld(kSpot)), 4);
}

}  // namespace
}  // namespace duskrun
