/*
 * Builds a still scene from a camera, tiled ground, creatures, pickups, bullets and a HUD, with
 * the pickups and bullets scaled to the number of creatures. The camera comes first, because
 * `Scatter` reads the main camera's view to place things inside it. One random source is handed
 * through all the scattering, so one more draw anywhere shifts all that follows.
 */
#include "drive/crowd_picture.h"

#include "engine/core/random_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace duskrun {
namespace {

constexpr float kCameraSize = 30;
constexpr int kCreaturesPerPickup = 3;
constexpr int kCreaturesPerFlash = 10;
constexpr std::array kBodies{"enemies/bat", "enemies/gloop"};
constexpr std::array kPickups{"field/exp_0", "field/exp_1", "field/exp_2", "field/coin", "field/heal"};

Node& Scatter(std::string name, RandomSource& random) {
    const Rect view = Camera::Main()->ViewRect();
    Node& node = Node::Create(std::move(name));
    node.SetPosition({random.Range(view.min.x, view.max.x), random.Range(view.min.y, view.max.y)});
    return node;
}

// Each creature comes to four sprite renderers (a shadow, two wings and a body), so 100 of them
// make 400.
void AddCreature(int index, RandomSource& random) {
    Node& creature = Scatter("Creature", random);
    creature.Add<SortingGroup>();
    creature.SetLocalScale({random.Range(0.9f, 1.1f), random.Range(0.9f, 1.1f)});

    Node& shadow = creature.AddChild("Shadow");
    shadow.SetLocalPosition({0, -1.2f});
    shadow.SetLocalScale(0.5f);
    shadow.Add<SpriteRenderer>(Sprite("fx/shadow"), SortingLayer::Shadows).ignoreGroup = true;

    // Every tenth creature flashes, in both wings and the body but not the shadow. As the two
    // bodies alternate and 10 is even, creatures 0, 10, 20 and so on all have the bat's body.
    const float flash = index % kCreaturesPerFlash == 0 ? 1 : 0;
    for (const float side : {-1.0f, 1.0f}) {
        Node& wing = creature.AddChild("Wing");
        // The wings sit half a unit to either side of the body; the one at negative x is the same
        // sprite mirrored.
        wing.SetLocalPosition({side / 2, 0});
        wing.SetLocalRotation(random.Range(-30.0f, 30.0f));
        auto& picture = wing.Add<SpriteRenderer>(Sprite("enemies/bat_wing"));
        picture.flipX = side < 0;
        picture.flash = flash;
    }
    creature.AddChild("Body").Add<SpriteRenderer>(Sprite(kBodies[index % kBodies.size()])).flash = flash;
}

void AddHud() {
    Node& hud = Node::Create("Hud");
    Canvas::AddTo(hud);
    AddBox(hud, "Pause").Anchor(Anchor::TopLeft).At(40, -40).Size(110, 110).Add<Image>(Sprite("icons/ui/pause"));
    const TextStyle style{.size = 64, .weight = FontWeight::Heavy, .outline = 6};
    AddBox(hud, "Timer").Anchor(Anchor::Top).At(0, -40).Size(400, 110).Add<Text>(style).SetText("12:34");
}

}  // namespace

void BuildCrowdPicture(int creatures) {
    Node::Create("Camera").Add<Camera>().size = kCameraSize;
    auto& ground = Node::Create("Ground").Add<SpriteRenderer>(Sprite("ground/field_0"), SortingLayer::Ground);
    ground.drawMode = SpriteDrawMode::Tiled;
    ground.size = Vec2(10'000);

    RandomSource random;
    for (int index = 0; index < creatures; ++index) AddCreature(index, random);
    // Integer division: 100 creatures bring 33 pickups and 33 bullets, 17 of them additive, and
    // fewer than 3 creatures bring neither.
    for (int index = 0; index < creatures / kCreaturesPerPickup; ++index) {
        Scatter("Pickup", random).Add<SpriteRenderer>(Sprite(kPickups[index % kPickups.size()]), SortingLayer::Items);
        Scatter("Bullet", random).Add<SpriteRenderer>(Sprite("enemies/bullet_orb"), SortingLayer::Bullets).additive =
            index % 2 == 0;
    }
    AddHud();
}

}  // namespace duskrun
