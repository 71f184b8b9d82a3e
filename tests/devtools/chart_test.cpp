/*
 * Drives a chart of 400 by 200 frame by frame and checks where samples are drawn, how long they
 * are kept and what the two watcher components feed into it. A watcher adds a sample on each step,
 * so the tests change its settings, step once and read the newest entry of the list.
 */
#include "devtools/chart/chart_watchers.h"
#include "support/engine_test.h"

namespace duskrun {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class ChartTest : public EngineTest {
protected:
    /// Sixteenths of a second add up exactly.
    void SetUp() override { clock.frameSeconds = 1.0f / 16; }

    QXGUIChart& chart = RectTransform::Of(Node::Create("Chart")).Size(400, 200).Add<QXGUIChart>();
};

TEST_F(ChartTest, ASampleDriftsAcrossTheBoxAndGoesOnceItIsTooOld) {
    const Rect box = chart.DrawRect();
    chart.Add(5, 10);
    const double added = Time::Elapsed();
    // The newest sample sits at the right edge and its highest value at the top. The chart spans
    // four seconds: after two the sample is at the middle, where 5 of 10 is half the height, and
    // after four it reaches the left edge. Exactly four seconds is still kept; one more sixteenth
    // removes it.
    EXPECT_EQ(chart.PointOf(added, 10), box.max);

    StepSeconds(2);
    EXPECT_EQ(chart.PointOf(added, 5), box.Center());
    StepSeconds(2);
    chart.InversedChart = true;
    EXPECT_EQ(chart.PointOf(added, 10), box.min);
    EXPECT_EQ(chart.List.size(), 1);
    Step();
    EXPECT_TRUE(chart.List.empty());
}

TEST_F(ChartTest, TheLastCallbackIsLoggedARemovedOneIsNotAskedAndStoppedTimeKeepsEverySample) {
    auto& watch = chart.GetNode().Add<QXGUIChart_Watch>();
    int asked = 0;
    // Three callbacks are registered but only the values of the last are charted and logged. The
    // middle one is still asked, which the counter shows.
    watch.onUpdate.Add([] { return std::vector{9.0f, 9.0f, 9.0f}; });
    const ListenerId counted = watch.onUpdate.Add([&asked] {
        ++asked;
        return std::vector{7.0f, 7.0f, 7.0f};
    });
    watch.onUpdate.Add([] { return std::vector{1.0f, 2.5f}; });
    chart.DebugLog = true;
    std::string logged;
    const LogListener listener([&](LogLevel, std::string_view line) { logged = line; });
    Step();
    EXPECT_EQ(logged, "<color=#FF0000>◆</color> 1.00\u3000 <color=#00FF00>◆</color> 2.50");
    EXPECT_EQ(asked, 1);

    watch.onUpdate.Remove(counted);
    chart.DebugLog = false;
    // With time stopped samples do not age, so the 100 steps add to the first one and none is
    // dropped.
    Time::SetScale(0);
    Step(100);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(chart.List.size(), 101);
    EXPECT_THAT(chart.List.back().values, testing::ElementsAre(1.0f, 2.5f));
}

TEST_F(ChartTest, ATransformIsWatchedInEveryMode) {
    using Mode = QXGUIChart_WatchTransform::EnMode;
    Node& parent = Node::Create("Parent");
    // The parent's turn and scale make local and global values differ. Position (3, 0) doubled and
    // turned by 90 degrees is (0, 6), and 90 - 45 = 45 degrees is 0.125 of a full turn. A local
    // -45 is shown as 315. The scale is 2 even in local mode, though only the parent was scaled.
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    Node& target = parent.AddChild("Target");
    target.SetLocalPosition({3, 0});
    target.SetLocalRotation(-45);
    auto& watcher = chart.GetNode().Add<QXGUIChart_WatchTransform>();
    watcher.WatchTarget = target;

    const struct {
        Mode mode;
        bool local;
        const char* title;
        std::vector<float> values;
    } cases[] = {
        {Mode::Position, true, "Position(Local)", {3, 0, 0}},
        {Mode::Position, false, "Position(Global)", {0, 6, 0}},
        {Mode::Rotation360, true, "Rotation360(Local)", {0, 0, 315}},
        {Mode::RotationDivBy360, false, "RotationDivBy360(Global)", {0, 0, 0.125f}},
        {Mode::Scale, true, "Scale(Local)", {2, 2, 1}},
    };
    for (const auto& [mode, local, title, values] : cases) {
        watcher.Mode = mode;
        watcher.Local = local;
        Step();
        EXPECT_EQ(chart.Title, title);
        EXPECT_THAT(chart.List.back().values, Pointwise(FloatNear(1e-3f), values)) << title;
    }
}

}  // namespace
}  // namespace duskrun
