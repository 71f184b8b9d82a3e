/*
 * Lays out the shared point track and returns references to its parts, which the calling screen
 * then fills with its points, time left and chest states.
 */
#include "ui/outgame/goal_views.h"

#include "ui/widgets/ui_treasure_button.h"

namespace duskrun {

PointTrack AddPointTrack(Node& parent, size_t chestCount) {
    using namespace theme;
    constexpr float kLength = 690;
    PointTrack track;
    track.timeLeft = AddTimeLeft(parent, Anchor::Top, {0, 0});
    const auto well =
        AddPanel(parent, "PointTrack", PanelKind::Sunken).Anchor(Anchor::Top).At(0, -80).Height(250).StretchX();
    // The chests stand on the gauge and their points lie under it.
    const auto gauge = AddGauge(well, "Gauge", kMain).Anchor(Anchor::Left).At(140, -50).Size(kLength, 52);
    track.fill = gauge->fill;
    track.star =
        AddIcon(well, "Star", PointTrack::kPointIcon, 130).Anchor(Anchor::Left).Pivot(Anchor::Center).At(80, 40);
    track.points = AddText(well, "Points", "", kHeading.Colored(kGold)).Anchor(Anchor::Left).At(10, -70).Size(140, 60);
    for (size_t number = 1; number <= chestCount; ++number) {
        // Chests are numbered from 1, so none stands at the empty end and the last one stands at
        // the full end. With five chests the step is 690 / 5 = 138, which puts the second at 276.
        const float x = kLength * static_cast<float>(number) / static_cast<float>(chestCount);
        track.chests.push_back(AddTreasureButton(gauge, fmt::format("Chest{}", number))
                                   .Anchor(Anchor::Left)
                                   .Pivot(Anchor::Center)
                                   .At(x, 86));
    }
    return track;
}

}  // namespace duskrun
