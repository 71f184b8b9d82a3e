#pragma once

#include "ui/theme/offers.h"
#include "ui/theme/theme.h"

namespace duskrun {

class UI_ChallengeManager;
class UI_Mission;
class UI_Patrol;
class UI_StartDashMission;
class UI_TreasureButton;

// Each of these builds a screen that fills its parent, hidden until it is opened. `overlay` is the whole screen, under
// the items popup; `menus` is the room between the header and the footer.

/// Claimed gems fly to `gemCounter`.
UI_Mission& BuildMissions(Node& overlay, Node& gemCounter);
UI_Patrol& BuildPatrol(Node& overlay);
UI_StartDashMission& BuildSevenDayEvent(Node& overlay);
UI_ChallengeManager& BuildChallengeMenu(Node& menus, Node& overlay);
Node& BuildDailyEvent(Node& menus);

/// A count of points, and a gauge with chests at equal steps along it.
struct PointTrack {
    static constexpr const char* kPointIcon = "icons/ui/star";

    Ref<Node> star;
    Ref<Text> points, timeLeft;
    Ref<Image> fill;
    std::vector<Ref<UI_TreasureButton>> chests;
};

/// Lays it along the top of `parent`, with the time left above it.
PointTrack AddPointTrack(Node& parent, size_t chestCount);
/// The room that it takes.
inline constexpr float kPointTrackHeight = 330;

}  // namespace duskrun
