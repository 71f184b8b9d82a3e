#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "engine/anim/clip_player.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

/// Over the header and under every popup.
constexpr int kSortOrder = 5;
/// Below the top of the safe area, where the header ends.
constexpr float kPanelTop = -260;

/// Slides its node down while the boss's bar takes the place under the header.
class BossBarRoom : public Component {
    static constexpr float kBarHeight = 130;
    static constexpr float kSlideSpeed = 500;

    void OnUpdate() override {
        RectTransform& box = RectTransform::Of(GetNode());
        const Vec2 place{0, GameWatcher::Inst->IsBossPhase() ? -kBarHeight : 0};
        if (box.AnchoredPosition() != place)
            box.At(MoveTowards(box.AnchoredPosition(), place, kSlideSpeed * Time::Delta()));
    }
};

/// A ribbon that springs up, stays for a while and fades. It never takes the pointer from the joystick.
Ribbon& AddBanner(Node& parent, std::string name, std::string term, Accent accent, float y, float seconds) {
    const auto ribbon =
        AddRibbon(parent, std::move(name), std::move(term), accent).Anchor(Anchor::Top).Pivot(Anchor::Center).At(0, y);
    ribbon.Hidden().Add<CanvasGroup>();
    ClipPlayer& player = ribbon.Add<ClipPlayer>();
    player.playOnEnable = true;
    player.Add(Clip("Show")
                   .Scale("", {{0, 0.4f}, {0.3f, 1, Ease::OutBack}})
                   .Fade("", {{0, 0}, {0.12f, 1}, {seconds - 0.25f, 1}, {seconds, 0}}));
    return ribbon;
}

void AddMissionPanel(Node& parent, InGame_MissionManager& mission) {
    const auto panel = AddPanel(parent, "Panel", PanelKind::Pill).Anchor(Anchor::Top).At(0, kPanelTop).Size(760, 108);
    panel->color.a = 0.8f;
    AddIcon(panel, "Icon", "icons/ui/skull", 72).Anchor(Anchor::Left).At(28, 0);
    mission.titleText = AddText(panel, "Title", "", kNumber.Sized(32)).Anchor(Anchor::Top).At(40, -8).Size(640, 46);
    mission.targetNumText = AddText(panel, "Remaining", "", kNumber).Anchor(Anchor::Bottom).At(40, 8).Size(640, 48);
    mission.missionObj = panel;

    // It is read in the middle of the screen, and then makes room.
    constexpr Vec2 kReadingPlace{0, -280};
    mission.anim = panel.Add<ClipPlayer>().Add(
        Clip("Enter")
            .Move("", {{1.5f, kReadingPlace}, {1.9f, {0, 0}, Ease::InOutCubic}})
            .Scale("", {{0, 0}, {0.3f, 1.3f, Ease::OutBack}, {1.5f, 1.3f}, {1.9f, 1, Ease::InOutCubic}}));
}

}  // namespace

InGame_MissionManager& BuildMission(Node& node) {
    InGame_MissionManager& mission = node.Add<InGame_MissionManager>();
    Node& screen = AddScreen(node, "MissionScreen", kSortOrder);
    screen.Add<CanvasGroup>().blocksPointer = false;
    Node& area = AddSafeArea(screen);

    Node& underHeader = AddBox(area, "UnderHeader").Stretch().Add<BossBarRoom>().GetNode();
    AddMissionPanel(underHeader, mission);
    Ribbon& floor = AddBanner(area, "FloorBanner", "", Accent::Main, -600, 1.5f);
    mission.otherTextObj = floor.GetNode();
    mission.otherText = floor.label;
    mission.missionClearObj =
        AddBanner(underHeader, "MissionClear", "002_Battle/Mission/Clear", Accent::Second, -340, 3).GetNode();
    mission.timeUpObj = AddBanner(area, "TimeUp", "002_Battle/Mission/TimeUp", Accent::Danger, -600, 1).GetNode();
    return mission;
}

}  // namespace duskrun
