/*
 * Turns watched values into chart samples: a chart hands itself to BeforeUpdate, which adds at
 * most one sample to it, taken from the callbacks or from a node's transform.
 */
#include "devtools/chart/chart_watchers.h"

#include <array>

namespace duskrun {

void QXGUIChart_Watch::BeforeUpdate(QXGUIChart& chart) {
    if (auto values = onUpdate.Call()) chart.Add(std::move(*values));
}

std::optional<std::vector<float>> QXGUIChart_Watch::Callbacks::Call() const {
    std::optional<std::vector<float>> last;
    // Loops over a copy, since a callback that adds or removes entries would invalidate iterators
    // into entries_ itself.
    for (const auto& [id, callback] : std::vector(entries_)) last = callback();
    return last;
}

void QXGUIChart_WatchTransform::BeforeUpdate(QXGUIChart& chart) {
    constexpr std::array kModeNames{"Position", "Rotation360", "RotationDivBy360", "Scale"};
    chart.Title = fmt::format("{0}({1})", kModeNames.at(static_cast<size_t>(Mode)), Local ? "Local" : "Global");
    if (!WatchTarget) return;

    const Node& target = *WatchTarget;
    const Vec2 position = Local ? target.LocalPosition() : target.Position();
    const float turns = (Local ? target.LocalRotation() : target.Rotation()) / 360;
    // Subtracting the floor brings any angle into one turn, from 0 up to 1: -90 degrees is -0.25
    // turns, and -0.25 - (-1) = 0.75, plotted as 270 or 0.75.
    const float partOfTurn = turns - std::floor(turns);
    switch (Mode) {
        case EnMode::Position: return chart.Add(position.x, position.y, 0);
        case EnMode::Rotation360: return chart.Add(0, 0, partOfTurn * 360);
        case EnMode::RotationDivBy360: return chart.Add(0, 0, partOfTurn);
        case EnMode::Scale: return chart.Add(target.WorldScale().x, target.WorldScale().y, 1);
    }
}

}  // namespace duskrun
