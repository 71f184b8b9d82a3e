/*
 * Builds a bar from a groove, a coloured fill and a label, and turns a count and its goal into the
 * filled share and its text.
 */
#include "ui/theme/gauge.h"

namespace duskrun::theme {
namespace {

constexpr Vec2 kGaugeSize{600, 48};
constexpr float kGrooveRim = 6;

}  // namespace

void Gauge::SetProgress(long long current, long long goal) {
    // A goal of 0 or less counts as reached and avoids the division. Otherwise 30 of 120 gives
    // 0.25.
    SetValue(goal > 0 ? static_cast<float>(current) / static_cast<float>(goal) : 1);
    label->SetText(fmt::format("{}/{}", current, goal));
}

Placed<Gauge> AddGauge(Node& parent, std::string name, Color color) {
    Node& groove = AddImage(parent, std::move(name), "ui/gauge_groove").Size(kGaugeSize);
    Gauge& gauge = groove.Add<Gauge>();
    gauge.fill = AddImage(groove, "Fill", "ui/gauge_fill", color).Stretch(kGrooveRim);
    gauge.label = AddText(groove, "Label", {}, Outlined(kMinTextSize)).Height(kGaugeSize.y).StretchX();
    gauge.SetValue(0);
    return gauge;
}

}  // namespace duskrun::theme
