/*
 * Puts the playable prototype together from code: gravity, the hero, his camera, the level and the
 * controls on screen. The hero is built before the camera and the controls, since the camera track
 * and the buttons hold on to him. His links to the camera and to the panels that block his aim are
 * filled in afterwards, once those exist.
 */
#include "devtools/prototype/prototype_scene.h"

#include "devtools/prototype/camera_track.h"
#include "devtools/prototype/game_management.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/prototype_view.h"
#include "devtools/prototype/ranged_controller.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace prototype;

constexpr float kGravity = 55;

/// Keeps the hero's HP on a label.
class HealthLabel : public Component {
    // Reads the health anew on each update, so nothing has to report a change. It needs a Text on
    // the same node and a hero in the scene.
    void OnUpdate() override { GetComponent<Text>()->SetText(std::to_string(ninja::Instance()->health)); }
};

void AddBlock(Node& level, std::string_view tag, Rect area) {
    Node& block = AddPoint(level, std::string(tag), area.Center());
    block.SetTag(tag);
    block.SetLayer(kTerrainLayer);
    block.Add<BoxCollider>(area.Size());
    // Top has to stay the first child, because Child(0) below gets the ledge. For the ground from
    // y -22 to 0 the centre is -11, and Top sits 11 above it, at y 0.
    AddPoint(block, "Top", {0, area.Height() / 2});
    AddPoint(block, "Bottom", {0, -area.Height() / 2});

    auto& bricks = block.Add<SpriteRenderer>(Sprite("prototype/bricks"), SortingLayer::Ground);
    bricks.drawMode = SpriteDrawMode::Tiled;
    bricks.size = area.Size();
    auto& ledge = block.Child(0).Add<SpriteRenderer>(Sprite("ui/panel_flat"), SortingLayer::Decals);
    ledge.drawMode = SpriteDrawMode::Sliced;
    // Sticks out by 0.15 on either side of the block.
    ledge.size = {area.Width() + 0.3f, 0.4f};
    ledge.color = tag == kWallTag ? theme::kMain : theme::kSecond;
}

void BuildLevel(Node& level) {
    for (const Rect& ground :
         {Rect{{-24, -22}, {26, 0}}, Rect{{32, -22}, {70, 0}}, Rect{{4, 5}, {10, 6}}, Rect{{-4, 13}, {-1.5f, 14}}}) {
        AddBlock(level, kGroundTag, ground);
    }
    for (const Rect& tower : {Rect{{-10, 0}, {-7, 18}}, Rect{{60, 0}, {63, 24}}}) {
        AddBlock(level, kWallTag, tower);
        // A roof to stand on; he would cling to the wall's own top.
        AddBlock(level, kGroundTag, {{tower.min.x, tower.max.y}, tower.max + Vec2{0, 0.5f}});
    }
    // Both patrols stay on their own ground: 4 to either side of 19 is 15 to 23, short of the edge
    // at 26, and 7 to either side of 46 is 39 to 53, between the gap's far edge at 32 and the wall
    // at 60.
    BuildGuard(AddPoint(level, "Guard", {19, 1.55f}), 4);
    BuildGuard(AddPoint(level, "FarGuard", {46, 1.55f}), 7);
}

cameraTrack& BuildCamera(Node& node, ninja& hero) {
    auto& track = node.Add<cameraTrack>();
    track.mainCamera = node.AddChild("Lens").Add<Camera>();
    track.mainCamera->size = 17;
    track.mainCamera->background = theme::kPanel;
    track.Ninja = hero;
    std::tie(track.xMin, track.xMax, track.yMin, track.yMax) = std::tuple(-14, 58, 5, 24);
    node.SetPosition({0, track.yMin});

    // A child of the camera's node and not of the lens: it travels with the node but stays put
    // while a jolt moves the lens.
    auto& moon = AddPoint(node, "Moon", {4, 7}).Add<SpriteRenderer>(Sprite("ui/glow"), SortingLayer::Ground, -1);
    moon.size = {24, 24};
    moon.color = theme::kMain.WithAlpha(0.35f);

    const auto jolt = [](std::string name, Vec2 by) {
        // Starts at full swing, goes half as far the other way and comes to rest: (0.5, 0) becomes
        // (-0.25, 0) after 0.06 s and zero after 0.15 s. The clip finds the lens by its name, and
        // the node's own position is left alone.
        return Clip(std::move(name)).Move("Lens", {{0, by}, {0.06f, -by / 2.0f}, {0.15f, {0, 0}}}).Then("Still");
    };
    const AnimatorLayer shakes = AnimatorLayer()
                                     .State(Clip("Still"))
                                     .State(jolt("Bump", {0, -0.15f}))
                                     .State(jolt("Jolt", {0.5f, 0}))
                                     .On("shake", "Bump")
                                     .On("shake2", "Jolt");
    track.mainCameraAnimator = node.Add<Animator>();
    track.mainCameraAnimator->SetController(std::make_shared<AnimatorController>(1, shakes));
    return track;
}

void BuildControls(ninja& hero) {
    using namespace theme;
    Node& screen = AddScreen("Controls");
    const auto help = AddPanel(screen, "Help", PanelKind::Sunken).Anchor(Anchor::Top).At(0, -24).Size(1020, 190);
    AddIcon(help, "Heart", "icons/ui/heart", 80).Anchor(Anchor::Left).At(50, 28);
    AddText(help, "Health", "", kHeading).Anchor(Anchor::Left).At(20, -48).Size(140, 60).Add<HealthLabel>();
    AddLabel(help, "Keys", "prototype_keys", kBody.Sized(34).Left()).Stretch({190, 10, 20, 10});

    const auto buttons = AddRow(screen, "Buttons").Anchor(Anchor::Bottom).At(0, 40).Size(820, 140);
    AddButton(buttons, "Stealth", Accent::Plain, {.term = "prototype_stealth"})->onClick.Bind(hero, &ninja::Stealth);
    AddButton(buttons, "Weapon", Accent::Second, {.term = "prototype_weapon"})->onClick.Bind([&hero] {
        hero.changeWeapon(ninja::kNextWeapon);
    });
    // Keeps a click on the buttons from firing a shot as well.
    hero.rangedController->blockingCursorArea = help;
    hero.rangedController->blockingCursorArea02 = buttons;
}

}  // namespace

void BuildPrototypeScene() {
    Physics::SetGravity({0, -kGravity});
    Node::Create("GameManagement").Add<GameManagement>().preloadSprites = {Sprite("prototype/slash_down"),
                                                                           Sprite("prototype/slash_across")};
    Node& level = Node::Create("Level");
    ninja& hero = BuildNinja(AddPoint(level, "Ninja", {0, 1.55f}));
    // The controller looks through its camera when it updates, so this link must be there before
    // its first update.
    hero.mainCamera = hero.rangedController->mainCamera = BuildCamera(Node::Create("Camera"), hero);
    BuildLevel(level);
    BuildControls(hero);
}

}  // namespace duskrun
