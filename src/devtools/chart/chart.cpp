/*
 * Draws timed samples as lines that drift from the right edge of a box to the left. Each update
 * calls the module first, drops samples older than `WatchDuration`, and then sets the labels from
 * what remains. Samples must be in time order, oldest first, because dropping stops at the first
 * one that is recent enough. Drawing only reads the list.
 */
#include "devtools/chart/chart.h"

#include <fmt/ranges.h>

#include "engine/render/draw_list.h"
#include "ui/theme/labels.h"

namespace duskrun {
namespace {

constexpr Color kBoxColor = theme::kOutline.WithAlpha(0.8f);

// Clamped so that a channel outside 0 to 1 still prints as two hex digits.
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace

void QXGUIChart::OnUpdate() {
    if (Module) Module->BeforeUpdate(*this);
    while (!List.empty() && Time::Elapsed() - List.front().time > WatchDuration) List.pop_front();
    if (DebugLog && !List.empty()) LogNewest();
    ShowLabels();
}

void QXGUIChart::LogNewest() const {
    const std::vector<float>& values = List.back().values;
    std::vector<std::string> entries;
    // Stops at the shorter list, so a value without a colour is not logged.
    for (size_t i = 0; i < std::min(Colors.size(), values.size()); ++i) {
        const Color& line = Colors[i];
        entries.push_back(fmt::format("<color=#{:02X}{:02X}{:02X}>◆</color> {:.2f}", ToByte(line.r), ToByte(line.g),
                                      ToByte(line.b), values[i]));
    }
    Log("{}", fmt::to_string(fmt::join(entries, "\u3000 ")));
}

void QXGUIChart::ShowLabels() const {
    const auto showNumber = [this](const Ref<Text>& label, float value) {
        if (label) label->SetText(List.empty() || HideAxisNumbers ? "" : fmt::to_string(value));
    };
    if (titleLabel) titleLabel->SetText(List.empty() ? "" : Title);
    showNumber(topLabel, InversedChart ? MinMaxValue.x : MinMaxValue.y);
    showNumber(bottomLabel, InversedChart ? MinMaxValue.y : MinMaxValue.x);
}

Vec2 QXGUIChart::PointOf(double time, float value) {
    // With a `WatchDuration` of 10, a sample 2.5 seconds old lies at 0.75 of the width.
    const float across = 1 - static_cast<float>(Time::Elapsed() - time) / WatchDuration;
    // For bounds 0 and 200, a value of 50 lies at 0.25 of the height, or at 0.75 when inverted.
    // Values outside the bounds are not clamped.
    const float up = (value - MinMaxValue.x) / (MinMaxValue.y - MinMaxValue.x);
    const Rect box = DrawRect();
    return box.min + box.Size() * Vec2(across, InversedChart ? 1 - up : up);
}

void QXGUIChart::Draw(DrawList& list, float opacity) {
    if (List.empty()) return;
    list.AddRect(DrawRect(), Faded(kBoxColor, opacity));
    // PointOf divides by both the duration and the range, so only the box is drawn when either is
    // unusable.
    if (WatchDuration <= 0 || MinMaxValue.x == MinMaxValue.y) return;

    for (size_t line = 0; line < Colors.size(); ++line) {
        std::optional<Vec2> last;
        for (const Sample& sample : List) {
            // A sample too short for this line is skipped, and the line runs straight on from the
            // one before it.
            if (line >= sample.values.size()) continue;
            const Vec2 point = PointOf(sample.time, sample.values[line]);
            // A line runs level from the left edge to its first sample.
            list.AddLine(last.value_or(Vec2(DrawRect().min.x, point.y)), point, LineWidth,
                         Faded(Colors[line], opacity));
            last = point;
        }
    }
}

theme::Placed<QXGUIChart> AddChart(Node& parent, std::string name) {
    using namespace theme;
    constexpr LabelStyle kAxis = kCaption.Left().Colored(Color::White());
    auto& chart = AddBox(parent, std::move(name)).Size(600, 300).Add<QXGUIChart>();
    Node& box = chart.GetNode();
    // The labels start empty, and ShowLabels fills them through these references on each update.
    chart.titleLabel = AddText(box, "ChartTitle", "", kCaption).Anchor(Anchor::Top).Width(400);
    chart.topLabel = AddText(box, "Top", "", kAxis).Anchor(Anchor::TopLeft).At(10, 0).Width(160);
    chart.bottomLabel = AddText(box, "Bottom", "", kAxis).Anchor(Anchor::BottomLeft).At(10, 0).Width(160);
    return chart;
}

}  // namespace duskrun
