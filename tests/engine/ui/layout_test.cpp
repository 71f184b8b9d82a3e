/*
 * Builds small node trees on a canvas 1080 units wide and compares the world rectangles they end
 * up with, y growing upwards. Plain anchoring can be read back at once, while layout components,
 * fitters and tweens are given a frame or more to run first. The expected numbers follow from the
 * sizes, gaps and anchors set in the same test.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_tweens.h"

namespace duskrun {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirParentsWhenTheScreenChanges) {
    RectTransform& panel = AddBox(canvas, "Panel").Stretch({10, 20, 30, 40});
    RectTransform& title = AddBox(panel, "Title").Anchor(Anchor::Top).At(0, -40).Size(600, 120);
    // Stretch takes its margins as left, top, right, bottom: 1080 - 30 = 1050 and 1920 - 20 =
    // 1900. The title hangs by its top edge, 40 below the panel's, at 1860.
    EXPECT_EQ(panel.WorldRect(), (Rect{{10, 40}, {1050, 1900}}));
    EXPECT_EQ(title.WorldRect(), (Rect{{230, 1740}, {830, 1860}}));

    Screen::SetWindowSize(540, 1200);
    Screen::SetSafeInsets(120, 0);
    RectTransform& safe = AddBox(canvas, "Safe").Add<SafeArea>().Box();
    Step();
    // The canvas stays 1080 wide, so a 540 by 1200 window makes it 2400 high and the title rises
    // by 480.
    EXPECT_EQ(title.WorldRect(), (Rect{{230, 2220}, {830, 2340}}));
    EXPECT_NEAR(safe.WorldRect().max.y, 2280, 0.01f);
}

TEST_F(LayoutTest, MovingOrReparentingTheNodeMovesTheRectangle) {
    RectTransform& stick = AddBox(canvas, "Stick").Anchor(Anchor::TopRight);
    stick.GetNode().SetPosition({100, 200});
    EXPECT_EQ(stick.AnchoredPosition(), Vec2(-980, -1720));

    RectTransform& panel = AddBox(canvas, "Panel").Size(400, 400);
    stick.At(0, 0).GetNode().SetParent(&panel.GetNode());
    // SetParent keeps the world rectangle. Only the next At measures from the panel's corner at
    // (740, 1160).
    EXPECT_EQ(stick.WorldRect().max, Vec2(1080, 1920));
    stick.At(0, 0);
    TweenAnchoredX(stick, -80, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(stick.WorldRect().max, Vec2(660, 1160));
}

TEST_F(LayoutTest, ARowClosesTheGapsOfHiddenChildrenAndFitsThem) {
    RowLayout& row = AddBox(canvas, "Row").Add<RowLayout>(10);
    row.padding = 5;
    row.fitWidth = true;
    AddBox(row.Box(), "Background").Stretch().Add<IgnoreLayout>();
    RectTransform& first = AddBox(row.Box(), "First").Size(100, 40);
    AddBox(row.Box(), "Hidden").GetNode().SetActive(false);
    RectTransform& last = AddBox(row.Box(), "Last").Anchor(Anchor::TopRight).Size(200, 60);
    Step();
    // 5 + 100 + 10 + 200 + 5: neither the background nor the hidden child adds a width or a gap.
    EXPECT_EQ(row.Box().Width(), 320);
    EXPECT_EQ(first.WorldRect(), (Rect{{385, 940}, {485, 980}}));
    EXPECT_EQ(last.WorldRect(), (Rect{{495, 930}, {695, 990}}));
}

TEST_F(LayoutTest, AWrapperWhoseChildrenAreHiddenGivesUpItsPlace) {
    ColumnLayout& column = AddBox(canvas, "Column").Anchor(Anchor::TopLeft).Width(100).Add<ColumnLayout>(10);
    column.align = Anchor::Top;
    RectTransform& wrapper = AddBox(column.Box(), "Wrapper").Size(100, 50);
    wrapper.GetNode().Add<CollapseWhenEmpty>();
    RectTransform& inner = AddBox(wrapper, "Inner").Stretch();
    RectTransform& below = AddBox(column.Box(), "Below").Size(100, 40);
    Step();
    const float shown = below.WorldRect().max.y;
    inner.GetNode().SetActive(false);
    Step();
    // The wrapper's height of 50 goes together with one gap of 10.
    EXPECT_EQ(below.WorldRect().max.y, shown + 60);
    inner.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(below.WorldRect().max.y, shown);
}

TEST_F(LayoutTest, NestedLayoutsSettleWithinOneFrame) {
    ColumnLayout& column = AddBox(canvas, "Column").Anchor(Anchor::TopLeft).Width(340).Add<ColumnLayout>(10);
    column.fitHeight = column.stretchAcross = true;
    Text& text = AddBox(column.Box(), "Text").Add<Text>().SetText("A sentence that takes more than one line");
    text.Box().Add<FitToText>(Axis::Vertical);
    GridLayout& grid = AddBox(column.Box(), "Grid").Add<GridLayout>(Vec2(100), Vec2(20));
    grid.fitHeight = true;
    for (int i = 0; i < 4; ++i) AddBox(grid.Box(), "Cell");
    Step();

    EXPECT_GT(text.Box().Height(), 80);
    EXPECT_FALSE(text.Overflows());
    // Three cells of 100 and two gaps of 20 fill 340, so the fourth starts a second row: 100 + 20
    // + 100 = 220.
    EXPECT_EQ(grid.Box().Size(), Vec2(340, 220));
    EXPECT_FLOAT_EQ(column.Box().Height(), text.Box().Height() + 10 + 220);
    EXPECT_EQ(RectTransform::Of(grid.GetNode().Child(3)).WorldRect().min, column.Box().WorldRect().min);
}

}  // namespace
}  // namespace duskrun
