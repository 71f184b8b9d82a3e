/*
 * Drives scroll views and a recycling strip with simulated touches and wheel turns, steps frames,
 * and checks where they come to rest. The fixture's view shows 1000 of 5000 units, so its
 * positions run from 0 to 4000, and an upward drag raises them. The strip draws its cells from a
 * small data source that is set before the strip is loaded.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_strip.h"
#include "engine/ui/ui_test.h"

namespace duskrun {
namespace {

class ScrollTest : public UiTest {
protected:
    ScrollTest() { view.content->Height(5000); }

    ScrollView& view = ScrollView::AddTo(AddBox(canvas, "View").Size(1000, 1000));
};

TEST_F(ScrollTest, AFlickCoastsWhileTimeIsStoppedAndATouchStopsIt) {
    Time::SetScale(0);
    // Ten steps of 40 units: the first one turns the press into a drag, so 400 - 40 = 360 units
    // are scrolled.
    Drag(kMiddle, kMiddle + Vec2(0, 400));
    EXPECT_NEAR(view.ScrollPosition(), 360, 0.1f);  // from where the drag began
    Up(kMiddle + Vec2(0, 400));
    StepSeconds(0.3f);
    EXPECT_GT(view.ScrollPosition(), 600);
    EXPECT_TRUE(view.IsScrolling());

    Tap(kMiddle);
    EXPECT_FALSE(view.IsScrolling());
}

TEST_F(ScrollTest, ItGivesAtItsEndsAndSpringsBack) {
    Drag(kMiddle, kMiddle - Vec2(0, 400));
    EXPECT_THAT(view.ScrollPosition(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Up(kMiddle - Vec2(0, 400));
    StepSeconds(1);
    EXPECT_NEAR(view.ScrollPosition(), 0, 0.01f);

    view.SetScrollPosition(3900);
    Move(kMiddle, kMousePointer);
    Send(WheelEvent{-3});
    StepSeconds(1);
    EXPECT_NEAR(view.ScrollPosition(), 4000, 0.01f);

    // Content shorter than the view would put the end at 300 - 1000 = -700; the position must
    // settle at 0 instead.
    view.content->Height(300);
    StepSeconds(1);
    EXPECT_NEAR(view.ScrollPosition(), 0, 0.01f);
    EXPECT_FALSE(view.IsScrolling());
}

TEST_F(ScrollTest, AnInnerViewHandsOnDragsAcrossItsAxis) {
    ScrollView& shelf = ScrollView::AddTo(AddBox(*view.content, "Shelf").Stretch(), Axis::Horizontal);
    shelf.content->Width(3000);
    Drag(kMiddle, kMiddle + Vec2(-50, 300));
    EXPECT_GT(view.ScrollPosition(), 200);
    EXPECT_EQ(shelf.ScrollPosition(), 0);
}

TEST_F(ScrollTest, OnlyCellsNearTheViewAreDrawn) {
    view.content->Add<GridLayout>(Vec2(200)).fitHeight = true;
    for (int i = 0; i < 500; ++i) AddBox(*view.content, std::to_string(i)).Add<PointerArea>();
    // Far past the end: a hundred view lengths are 100,000 units, while 500 cells in rows of five
    // take 100 * 200 = 20,000.
    view.SetScrollPosition(view.ViewLength() * 100);
    const std::vector<ShownGraphic> shown = Canvas::ShownGraphics();
    EXPECT_LT(shown.size(), 40u);
    EXPECT_EQ(shown.back().graphic->GetNode().Name(), "499");
}

/// A hundred cells of 300 units, each named for its index.
class NumberedCells : public Component, public StripDataSource {
public:
    int GetNumberOfCells() override { return 100; }
    float GetCellViewSize(int) override { return 300; }
    Node& GetCellView(int dataIndex) override {
        Node& cell = GetComponent<RecyclingStrip>()->TakeCell([](Node&) {});
        // A reused cell keeps its former index as its name until this line.
        cell.SetName(std::to_string(dataIndex));
        return cell;
    }
};

TEST_F(ScrollTest, AStripReusesItsCellsAndSnapsOneToItsMiddle) {
    RecyclingStrip& strip = RecyclingStrip::AddTo(AddBox(canvas, "Strip").Size(1080, 300));
    strip.spacing = 20;
    // (1080 - 300) / 2, which lets even the first and the last cell stand in the middle.
    strip.padding = 390;
    strip.SetDataSource(strip.GetNode().Add<NumberedCells>());
    strip.SnapToCells();
    strip.ReloadData();
    Node& content = strip.view->content->GetNode();

    strip.JumpToDataIndex(50, 0.5f, 0.5f, 1, Ease::OutBack);
    StepSeconds(1.1f);
    EXPECT_NEAR(content.Find("50")->Position().x, 540, 0.1f);
    // At 320 units from cell to cell, cells 48 to 52 touch the 1080 units around cell 50.
    EXPECT_LE(content.ChildCount(), 5);

    // 250 units are more than half of the 320 between cells, so 51 is nearest; 30 frames keep the
    // release slow.
    Drag(kMiddle, kMiddle - Vec2(250, 0), 30);
    Up(kMiddle - Vec2(250, 0));
    EXPECT_TRUE(strip.IsScrolling());
    StepSeconds(1);
    EXPECT_FALSE(strip.IsScrolling());
    EXPECT_EQ(strip.IndexAtPosition(strip.ScrollPosition() + 540), 51);
    EXPECT_NEAR(content.Find("51")->Position().x, 540, 0.1f);
}

}  // namespace
}  // namespace duskrun
