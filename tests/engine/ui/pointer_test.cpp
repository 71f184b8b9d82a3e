/*
 * Plays taps and drags on small scenes and checks which node is hit, which control hears the press
 * and what clipping, groups and transparent pixels change. Listeners append each event they hear
 * to one shared string, so a test compares the order of events as well as their targets. That
 * string has to be emptied between gestures, which TakeHeard does as it returns it. The fixtures
 * build on each other: one adds a button with a badge that sticks out, another swaps the content
 * folder for one with pictures of known ink.
 */
#include <fstream>

#include "drive/temporary_folder.h"
#include "engine/core/paths.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace duskrun {
namespace {

class PointerTest : public UiTest {
protected:
    /// A square in the middle of its parent that writes what it hears into `heard`.
    PointerTrigger& AddListener(Node& parent, const std::string& name, float size, bool drags = false) {
        // Later siblings lie on top, so the order in which a test adds its listeners decides which
        // of them covers the other.
        RectTransform& box = AddBox(parent, name).Size(size, size);
        box.Add<PointerArea>();
        PointerTrigger& trigger = box.Add<PointerTrigger>();
        const auto note = [&](Event<const Pointer&>& event, const char* what) {
            // The closure outlives this call, so it holds a finished copy of the line and not
            // references to the name and the word.
            event.Add([this, line = name + "." + what + " "](const Pointer&) { heard += line; });
        };
        note(trigger.entered, "enter");
        note(trigger.exited, "exit");
        note(trigger.pressed, "down");
        note(trigger.released, "up");
        note(trigger.clicked, "click");
        // A trigger without drag listeners leaves a drag to its ancestors, so they are added only
        // on request.
        if (drags) {
            note(trigger.dragBegan, "begin");
            note(trigger.dragged, "drag");
            note(trigger.dragEnded, "end");
        }
        return trigger;
    }
    /// A plain rectangle that lets the pointer through, as a badge or a decoration does, `at` from its parent's middle.
    static Image& AddDrawing(Node& parent, const std::string& name, Vec2 at, float size) {
        Image& drawing = AddBox(parent, name).Size(size, size).At(at).Add<Image>();
        drawing.blocksPointer = false;
        return drawing;
    }
    /// The listeners that hear a click from a tap there.
    std::string ClickedAt(Vec2 point) {
        // Forgets what earlier gestures left, so that only this tap is counted.
        TakeHeard();
        Tap(point);
        std::string clicked;
        // Each entry is "name.event " and a name runs from the space before it to ".click": "a.up
        // a.click a.exit " gives "a ". Names must therefore hold no space. Several clicks come out
        // in the order they were heard, and none gives an empty string.
        for (size_t end = heard.find(".click"); end != std::string::npos; end = heard.find(".click", end + 1)) {
            const size_t space = heard.rfind(' ', end);
            // The very first entry has no space before it.
            const size_t begin = space == std::string::npos ? 0 : space + 1;
            clicked += heard.substr(begin, end - begin) + " ";
        }
        TakeHeard();
        return clicked;
    }
    std::string TakeHeard() { return std::exchange(heard, {}); }
    static std::string HitName(Vec2 point) {
        const Node* hit = PointerDispatcher::HitTest(point);
        // A point that hits nothing gives an empty name, which tests compare like any other.
        return hit ? hit->Name() : "";
    }

    // Every entry ends with a space, which ClickedAt relies on to find where a name begins.
    std::string heard;
};

TEST_F(PointerTest, AClickNeedsTheReleaseOverThePressedNode) {
    // The icon on top has an area but no trigger, so the press it catches climbs to "a", which
    // hears it once.
    AddBox(AddListener(canvas, "a", 200).GetNode(), "Icon").Add<PointerArea>();
    Tap(kMiddle);
    EXPECT_EQ(TakeHeard(), "a.enter a.down a.up a.click a.exit ");

    // The square reaches only 100 from the middle, so this drag leaves it. The pressed node still
    // hears the release, after its exit, but no click.
    Drag(kMiddle, {100, 100}, 1);
    Up({100, 100});
    EXPECT_EQ(TakeHeard(), "a.enter a.down a.exit a.up ");
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdGoesToAnAncestorAndIsNoClick) {
    AddListener(AddListener(canvas, "list", 800, true).GetNode(), "cell", 200);
    Drag(kMiddle, kMiddle + Vec2(10, 0), 1);
    // Entering is told to the node and its ancestor, the press only to the nearest trigger. Ten
    // units are still below the threshold, so no drag has begun.
    EXPECT_EQ(TakeHeard(), "cell.enter list.enter cell.down ");
    Move(kMiddle + Vec2(50, 0));
    Up(kMiddle + Vec2(50, 0));
    // At 50 from the middle the pointer is still over the cell, whose half is 100, so it is the
    // drag and not the distance that denies the click. The cell hears its release all the same.
    EXPECT_EQ(TakeHeard(), "list.begin list.drag cell.up list.end cell.exit list.exit ");
}

TEST_F(PointerTest, TheTopmostGraphicThatBlocksIsHit) {
    AddListener(canvas, "low", 600);
    Node& high = AddListener(canvas, "high", 200).GetNode();
    EXPECT_EQ(HitName(kMiddle), "high");

    high.SetLocalRotation(45);
    // Turned by 45 degrees, the square reaches 141 along the axes, so 130 is inside. The point
    // (90, 90) lies 127 out towards a side that is only 100 away.
    EXPECT_EQ(HitName(kMiddle + Vec2(130, 0)), "high");
    EXPECT_EQ(HitName(kMiddle + Vec2(90, 90)), "low");
    high.SetLocalScale(0);
    EXPECT_EQ(HitName(kMiddle), "low");
    high.SetLocalScale(1);

    CanvasGroup& group = high.Add<CanvasGroup>();
    // A group that is not interactable still blocks: the tap is swallowed and "low" hears nothing
    // either. Only clearing blocksPointer lets it through.
    group.interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(heard, "");
    group.blocksPointer = false;
    EXPECT_EQ(HitName(kMiddle), "low");

    group.blocksPointer = true;
    // Child 0 is "low". A canvas of its own with order 1 lifts it above its later sibling, and
    // being larger it leaves no point of "high" to reach.
    canvas.Child(0).Add<Canvas>(1);
    EXPECT_EQ(HitName(kMiddle), "low");
    EXPECT_FALSE(PointerDispatcher::FindReachablePoint(high));
}

TEST_F(PointerTest, WhatIsClippedIsNotHit) {
    RectTransform& window = AddBox(canvas, "Window").Size(100, 100).At(200, 0);
    window.Add<RectClip>();
    Node& wide = AddListener(window, "wide", 300).GetNode();
    // The window shows 150 to 250 right of the middle, while "wide" spans -50 to 250. Its own
    // centre, at 100, is cut off, so FindReachablePoint has to look for a point in the part that
    // shows.
    RectTransform::Of(wide).At(-100, 0);
    EXPECT_EQ(HitName(kMiddle + Vec2(100, 0)), "");
    EXPECT_EQ(HitName(PointerDispatcher::FindReachablePoint(wide).value()), "wide");
}

/// A button in the middle of the screen, before what lies behind it, with a badge that stands out past its top right
/// corner.
class DrawnPartTest : public PointerTest {
protected:
    // The badge spans 70 to 130 on both axes and the button ends at 100, so at 120 only the badge
    // is there.
    static constexpr Vec2 kOnBadgeOutside = kMiddle + Vec2(120, 120);

    // These three are built in the order they are declared: "back" has to come first to lie
    // behind, and the badge needs the button as its parent.
    PointerTrigger& back = AddListener(canvas, "back", 1900);
    PointerTrigger& button = AddListener(canvas, "button", 200);
    Image& badge = AddDrawing(button.GetNode(), "badge", {100, 100}, 60);
};

TEST_F(DrawnPartTest, AControlAnswersWhereverItDrawsAndWhatLiesBehindAnswersBesideIt) {
    Text& label = AddBox(button.GetNode(), "label").Size(400, 50).At(0, -125).Add<Text>();
    label.SetText("OK");
    AddDrawing(canvas, "loose", {0, 300}, 100);
    // The glow reaches 250 from the middle and would make the button answer far outside its sides
    // if it were not told to stay out.
    AddDrawing(button.GetNode(), "glow", {0, 0}, 500).answersForControl = false;
    // It spans -130 to -70 across and 70 to 130 up, so the case at (-120, 120) is on it but
    // outside the button.
    AddDrawing(button.GetNode(), "faded", {-100, 100}, 60).color.a = 0;

    struct Case {
        const char* where;
        Vec2 point;
        const char* clicked;
    };
    // The badge ends at 130, so 140 is beside it. The point (120, 40) is right of the button's
    // side at 100 and below the badge's edge at 70. The label's box spans 200 to both sides, but
    // its short word stands in the middle, so 180 is on the box and off the word.
    const Case cases[] = {
        {"the button's middle", kMiddle, "button "},
        {"the badge, past the button's corner", kOnBadgeOutside, "button "},
        {"beside the badge", kMiddle + Vec2(140, 120), "back "},
        {"between the badge and the button's side", kMiddle + Vec2(120, 40), "back "},
        {"the label's word, under the button", kMiddle + Vec2(0, -125), "button "},
        {"the label's rectangle, beyond its word", kMiddle + Vec2(180, -125), "back "},
        {"a picture that belongs to no control", kMiddle + Vec2(0, 300), "back "},
        {"a glow around the button", kMiddle + Vec2(200, 0), "back "},
        {"a drawing as clear as glass", kMiddle + Vec2(-120, 120), "back "},
    };
    for (const Case& test : cases) EXPECT_EQ(ClickedAt(test.point), test.clicked) << test.where;

    const std::optional<Vec2> reachable = PointerDispatcher::FindReachablePoint(badge.GetNode());
    ASSERT_TRUE(reachable);
    // The hit is the drawing itself. PressTarget then climbs from it to the control that takes the
    // press.
    EXPECT_EQ(HitName(*reachable), "badge");
    EXPECT_EQ(PointerDispatcher::PressTarget(*reachable), &button.GetNode());
}

TEST_F(DrawnPartTest, ADrawingAnswersOnlyWhereTheMaskLetsItShow) {
    RectTransform& window = AddBox(canvas, "Window").Size(300, 300);
    window.Add<RectClip>();
    // The window is centred like the canvas, so the button stays in the middle and is now clipped
    // at 150.
    button.GetNode().SetParent(&window.GetNode());
    RectTransform::Of(badge.GetNode()).At(150, 0).Size(100, 100);  // from 100 to 200 right of the middle
    // 125 is past the button's side at 100 but within the window, so only the badge can answer
    // there.
    EXPECT_EQ(ClickedAt(kMiddle + Vec2(125, 0)), "button ");
    EXPECT_EQ(ClickedAt(kMiddle + Vec2(175, 0)), "back ") << "beyond the window";
}

TEST_F(DrawnPartTest, ADrawingOfAControlThatTakesNoPressesDoesAsItsMiddleDoes) {
    // Compares the two places with each other and not with a fixed answer, so it holds whether the
    // control swallows the tap or lets it through to "back".
    const auto expectLikeTheMiddle = [&](const char* state) {
        const std::string middle = ClickedAt(kMiddle);
        EXPECT_EQ(ClickedAt(kOnBadgeOutside), middle) << state;
    };
    CanvasGroup& group = button.GetNode().Add<CanvasGroup>();
    group.interactable = false;
    expectLikeTheMiddle("not interactable");
    // Each state is undone before the next, so that every comparison sees one cause alone.
    group.interactable = true;
    group.blocksPointer = false;
    expectLikeTheMiddle("letting the pointer through");
    group.blocksPointer = true;
    button.SetEnabled(false);
    expectLikeTheMiddle("disabled");
}

TEST_F(PointerTest, ADragFromTheDrawingOfACellScrollsItsListAndWhatTheViewCutsOffIsNotHit) {
    AddListener(canvas, "back", 1900);
    ScrollView& view = ScrollView::AddTo(AddBox(canvas, "View").Size(600, 600));  // its top 300 above the middle
    view.content->Height(3000);
    PointerTrigger& cell = AddListener(*view.content, "cell", 200);
    RectTransform::Of(cell.GetNode()).Anchor(Anchor::Top).At(0, -50);  // from 50 to 250 above the middle
    AddDrawing(cell.GetNode(), "badge", {100, 120}, 120);              // from 240 to 360 above the middle

    // 130 to the right is past the cell's side at 100, so the press can reach the cell only
    // through its badge.
    const Vec2 onBadge = kMiddle + Vec2(130, 240);
    Drag(onBadge, onBadge + Vec2(0, 300));
    Up(onBadge + Vec2(0, 300));
    // The cell hears the press but no drag events, so the drag passes on to the view around it.
    // Some of the 300 units may go to the threshold, hence the looser bound.
    EXPECT_GT(view.ScrollPosition(), 200);
    const std::string heard = TakeHeard();
    EXPECT_NE(heard.find("cell.down"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("cell.click"), std::string::npos) << heard;

    // The drag moved the cell away. The taps below count on it being back where it was laid out.
    view.SetScrollPosition(0);
    EXPECT_EQ(ClickedAt(onBadge), "cell ");
    // The view's top is 300 above the middle, so at 315 the badge is clipped and the tap falls
    // through.
    EXPECT_EQ(ClickedAt(kMiddle + Vec2(130, 315)), "back ") << "above the view";
}

/// Pictures of 64 pixels with a transparent margin, in an art folder of the test's own.
class PictureTest : public PointerTest {
protected:
    PictureTest() {
        // The base fixture has been set up by now, still with the game's own content. Sprites
        // loaded from here on come from the test's folder.
        Paths::SetContent(content_.Path());
        std::filesystem::create_directory(content_.Path() / "art");
        const auto write = [&](const char* name, std::string_view attributes, std::string_view shapes) {
            // The stream is a temporary and closes at the end of the statement, so each file is
            // complete before a sprite asks for it.
            std::ofstream(content_.Path() / "art" / fmt::format("{}.svg", name))
                << fmt::format(R"(<svg width="64" height="64" {}>{}</svg>)", attributes, shapes);
        };
        write("hit_left", "", R"(<rect width="32" height="64" fill="#fff"/>)");
        // SVG counts y downwards, so a rectangle from y 32 on is the lower half on screen.
        write("hit_low", "", R"(<rect y="32" width="64" height="32" fill="#fff"/>)");
        write("hit_full", "", R"(<rect width="64" height="64" fill="#fff"/>)");
        // The slice gives borders of 16 pixels, and the ink fills exactly the left one.
        write("hit_edge", R"(data-slice="16 16 16 16")", R"(<rect width="16" height="64" fill="#fff"/>)");
        // A frame 16 pixels wide, with nothing in its middle.
        write("hit_frame", R"(data-slice="16 16 16 16")",
              R"(<path d="M0 0H64V16H0Z M0 48H64V64H0Z M0 16H16V48H0Z M48 16H64V48H48Z" fill="#fff"/>)");
    }
    // Runs before the members are destroyed, so the content path no longer points at the temporary
    // folder when that goes.
    ~PictureTest() override { Paths::SetContent(gameContent_); }

    /// A picture that lets the pointer through, `at` from its parent's middle.
    static Image& AddPicture(Node& parent, const std::string& address, Vec2 at, Vec2 size) {
        Image& picture = AddBox(parent, "picture").Size(size).At(at).Add<Image>(Sprite(address));
        picture.blocksPointer = false;
        return picture;
    }

private:
    // Has to be read before the constructor's body replaces the path. As a member initialiser it
    // is.
    std::filesystem::path gameContent_ = Paths::Content();
    TemporaryFolder content_;
};

// As the footer's raised tab stands over the list above it: the upper half of its icon is a transparent margin.
TEST_F(PictureTest, ATapOrADragInAPicturesTransparentMarginReachesTheListBehindAndItsInkAnswersForItsControl) {
    AddListener(canvas, "back", 1900);
    ScrollView& view =
        ScrollView::AddTo(AddBox(canvas, "View").Size(600, 600));  // from 300 below the middle to 300 above
    view.content->Height(3000);
    RectTransform::Of(AddListener(*view.content, "cell", 600).GetNode()).Anchor(Anchor::Top).At(0, -300);  // the view
    PointerTrigger& tab = AddListener(canvas, "tab", 200);
    RectTransform::Of(tab.GetNode()).At(0, -400);               // from 500 to 300 below the middle
    AddPicture(tab.GetNode(), "hit_low", {0, 150}, Vec2(200));  // its ink from 350 to 250 below, its margin to 150

    // Both points lie above the tab's own top, 300 below the middle, and within the view. What
    // differs is the picture: at 200 below it is clear, at 280 it has ink, which starts at 250.
    const Vec2 inMargin = kMiddle + Vec2(0, -200), onInk = kMiddle + Vec2(0, -280);
    EXPECT_EQ(ClickedAt(inMargin), "cell ") << "the margin, over the list";
    EXPECT_EQ(ClickedAt(onInk), "tab ") << "the ink, over the list";

    Drag(inMargin, inMargin + Vec2(0, 300));
    Up(inMargin + Vec2(0, 300));
    // The margin hides nothing from the list: the drag scrolls it and the tab hears no event at
    // all.
    EXPECT_GT(view.ScrollPosition(), 200) << "a drag from the margin";
    std::string heard = TakeHeard();
    EXPECT_EQ(heard.find("tab."), std::string::npos) << heard;
    EXPECT_EQ(heard.find("cell.click"), std::string::npos) << heard;

    view.SetScrollPosition(0);
    Drag(onInk, onInk + Vec2(0, 300));
    Up(onInk + Vec2(0, 300));
    // A press on the ink belongs to the tab, which has no scroll view among its ancestors, so the
    // list behind stays put.
    EXPECT_LT(view.ScrollPosition(), 1) << "a drag from the ink";
    heard = TakeHeard();
    EXPECT_NE(heard.find("tab.down"), std::string::npos) << heard;
}

// The picture lies in the middle of the screen, away from its control's own rectangle at the left: a point answers for
// the control where the picture shows, as it is laid out, and for what lies behind elsewhere.
TEST_F(PictureTest, APictureAnswersWhereItShowsHoweverItIsLaidOut) {
    AddListener(canvas, "back", 1900);
    struct Case {
        const char* how;
        const char* address;
        Vec2 size;
        std::function<void(Image&)> set;
        // Points in "ink" must click the control and points in "clear" must click "back". Either
        // list may be empty.
        std::vector<Vec2> ink, clear;  // from the middle
    };
    const auto none = [](Image&) {};
    // Sizes decide the points. The left half stretched to 400 has ink from -200 to 0, and kept to
    // its aspect it is 200 wide with ink from -100 to 0. A frame's border of 16 becomes 48 at
    // pixelScale 3, so its ink ends at -152. At pixelScale 10 a border would be 160, but two of
    // them do not fit a height of 200: all shrink to 100, and -110 is ink where -90 is clear.
    // Tiles of 64 start at -128, each with ink in its left 32.
    const Case cases[] = {
        {"stretched", "hit_left", {400, 200}, none, {{-100, 0}, {-190, 90}}, {{100, 0}, {10, 0}, {210, 0}}},
        {"kept to its aspect",
         "hit_left",
         {400, 200},
         [](Image& picture) { picture.mode = ImageMode::KeepAspect; },
         {{-50, 0}},
         {{50, 0}, {-150, 0}}},
        {"nine-sliced", "hit_frame", {400, 200}, none, {{-190, 0}, {0, 90}, {190, -90}}, {{-150, 0}, {0, 0}}},
        {"nine-sliced with larger borders",
         "hit_frame",
         {400, 200},
         [](Image& picture) { picture.pixelScale = 3; },
         {{-160, 0}, {0, 60}},
         {{-140, 0}, {0, 40}}},
        {"nine-sliced with borders too large for it, which shrink",
         "hit_edge",
         {400, 200},
         [](Image& picture) { picture.pixelScale = 10; },
         {{-110, 0}},
         {{-90, 0}}},
        {"tiled",
         "hit_left",
         {256, 64},
         [](Image& picture) { picture.mode = ImageMode::Tiled; },
         {{-112, 0}, {-48, 0}, {80, 0}},
         {{-80, 0}, {-16, 0}, {112, 0}}},
        {"filled from the left to a quarter",
         "hit_full",
         {400, 200},
         [](Image& picture) { picture.fillAmount = 0.25f; },
         {{-150, 0}},
         {{-50, 0}, {150, 0}}},
        {"a nine-sliced bar filled to a half, which keeps both its ends",
         "hit_frame",
         {400, 200},
         [](Image& picture) { picture.fillAmount = 0.5f; },
         {{-8, 0}, {-190, 0}},
         {{-100, 0}, {50, 0}}},
        {"filled clockwise to a quarter",
         "hit_full",
         {200, 200},
         [](Image& picture) {
             // The sweep starts at the top, so a quarter covers the upper right and nothing else.
             picture.fill = Fill::Clockwise;
             picture.fillAmount = 0.25f;
         },
         {{50, 50}},
         {{-50, 50}, {50, -50}, {-50, -50}}},
        {"filled counter-clockwise to a quarter",
         "hit_full",
         {200, 200},
         [](Image& picture) {
             // The same sweep mirrored: a quarter covers the upper left.
             picture.fill = Fill::CounterClockwise;
             picture.fillAmount = 0.25f;
         },
         {{-50, 50}},
         {{50, 50}, {50, -50}, {-50, -50}}},
        {"not filled at all", "hit_full", {200, 200}, [](Image& picture) { picture.fillAmount = 0; }, {}, {{0, 0}}},
        {"turned half round",
         "hit_left",
         {400, 200},
         [](Image& picture) { picture.GetNode().SetLocalRotation(180); },
         {{100, 0}},
         {{-100, 0}}},
        {"turned a quarter",
         "hit_left",
         {400, 200},
         [](Image& picture) { picture.GetNode().SetLocalRotation(90); },
         {{0, -90}},
         {{0, 90}, {-150, 0}}},
        {"scaled twice",
         "hit_left",
         {200, 100},
         [](Image& picture) { picture.GetNode().SetLocalScale(2); },
         {{-150, 0}},
         {{150, 0}, {-250, 0}}},
        {"greyed out",
         "hit_left",
         {400, 200},
         [](Image& picture) { picture.greyedOut = true; },
         {{-100, 0}},
         {{100, 0}}},
        {"half faded", "hit_left", {400, 200}, [](Image& picture) { picture.color.a = 0.5f; }, {{-100, 0}}, {{100, 0}}},
        {"tinted to nothing", "hit_left", {400, 200}, [](Image& picture) { picture.color.a = 0; }, {}, {{-100, 0}}},
        {"faded to nothing by its group",
         "hit_left",
         {400, 200},
         [](Image& picture) { picture.GetNode().Add<CanvasGroup>().alpha = 0; },
         {},
         {{-100, 0}}},
        {"cut off by a clip",
         "hit_left",
         {400, 200},
         [](Image& picture) {
             // The window becomes a child of the control, so the picture inside it still answers
             // for that control. The control is 440 left of the middle, so 340 puts the window's
             // centre 100 left.
             RectTransform& window = AddBox(*picture.GetNode().Parent(), "window").At(340, 0).Size(100, 200);
             window.Add<RectClip>();  // from 150 to 50 left of the middle
             picture.GetNode().SetParent(&window.GetNode());
             // Undoes the window's offset, so the picture is centred on the screen again and only
             // the clip differs from the stretched case.
             RectTransform::Of(picture.GetNode()).At(100, 0);
         },
         {{-100, 0}},
         {{-175, 0}, {100, 0}}},
        {"without a sprite, a rectangle of its colour", "", {400, 200}, none, {{100, 0}, {-190, 90}}, {{210, 0}}},
        {"blocking the pointer, on its whole rectangle and its padding",
         "hit_left",
         {400, 200},
         [](Image& picture) {
             picture.blocksPointer = true;
             // With blocksPointer set, ink no longer matters: the clear half answers too, and the
             // padding moves the edge from 200 to 220, between the points 215 and 225.
             picture.touchPadding = 20;
         },
         {{100, 0}, {215, 0}},
         {{225, 0}}},
    };
    for (const Case& test : cases) {
        PointerTrigger& control = AddListener(canvas, "control", 100);
        // Its own square ends 390 left of the middle, beyond every point tested, so a click on
        // "control" can only come through the picture.
        RectTransform::Of(control.GetNode()).At(-440, 0);
        // 440 cancels the control's offset and centres the picture. The case's change is applied
        // last, on a picture already in place.
        test.set(AddPicture(control.GetNode(), test.address, {440, 0}, test.size));
        for (const Vec2& at : test.ink) {
            EXPECT_EQ(ClickedAt(kMiddle + at), "control ") << test.how << fmt::format(", at ({}, {})", at.x, at.y);
        }
        for (const Vec2& at : test.clear) {
            EXPECT_EQ(ClickedAt(kMiddle + at), "back ") << test.how << fmt::format(", at ({}, {})", at.x, at.y);
        }
        // The next case adds a new control in the same place. This one would otherwise stay there
        // and answer its taps.
        control.GetNode().SetActive(false);
    }
}

TEST_F(PointerTest, ADisabledButtonKeepsThePressFromThePopupBehindIt) {
    AddListener(AddListener(canvas, "popup", 800).GetNode(), "button", 200).SetEnabled(false);
    Tap(kMiddle);
    // The press stops at the disabled button, so the popup hears neither down nor click, though
    // the pointer still enters and leaves it.
    EXPECT_EQ(heard, "popup.enter popup.exit ");
}

TEST_F(PointerTest, TwoTapsInOneFrameCannotPressADoomedButtonTwice) {
    PointerTrigger& buy = AddListener(canvas, "buy", 200);
    // Destroys the button from inside its own click, while another press is already waiting in the
    // queue.
    buy.clicked.Add([&](const Pointer&) { buy.GetNode().Destroy(); });
    // Queued together, so the second press comes without a frame in between in which the node
    // could be cleared away.
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up, PointerPhase::Down}) {
        Input::Queue(PointerEvent{phase, kMiddle, 1});
    }
    Up(kMiddle);
    // One down and one click: the second press no longer finds the button.
    EXPECT_EQ(heard, "buy.enter buy.down buy.up buy.click ");
}

TEST_F(PointerTest, AGestureEndsEvenIfItsTargetWasHiddenOrDestroyed) {
    Node& stick = AddListener(canvas, "stick", 800, true).GetNode();
    // 50 is past the threshold, so the drag has begun and the stick is owed an end.
    Drag(kMiddle, kMiddle + Vec2(50, 0), 1);
    stick.SetActive(false);
    // Drops what was heard so far. What follows is only what the hidden node still hears.
    TakeHeard();
    Move(kMiddle);
    Up(kMiddle);
    // A hidden node still hears its release and the end of its drag, so a control that keeps state
    // during a drag can let go of it.
    EXPECT_EQ(TakeHeard(), "stick.exit stick.up stick.end ");

    stick.SetActive(true);
    Drag(kMiddle, kMiddle + Vec2(50, 0), 1);
    stick.Destroy();
    TakeHeard();
    Move(kMiddle);
    Up(kMiddle);
    // A destroyed node hears nothing more, and the rest of the gesture passes without it.
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace duskrun
