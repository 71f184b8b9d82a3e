/*
 * Builds the nodes of attack templates from plain descriptions. ShapeAttack fills an attack
 * object's node with body, trigger, looks and trail and stores them in the object's fields,
 * leaning on AddAttackTrigger and AddAttackLook; the latter adds spin, glow and motes only where
 * the look asks for them. Blasts, shards and flames stand apart from that path: each hangs
 * particle systems on a new child and returns one for the caller to control.
 */
#include "skills/attack_template.h"

#include "battle/layers.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun {
namespace {

// The drawing order within the skills' layer.
constexpr int kTrailOrder = -3;
constexpr int kMoteOrder = -2;
constexpr int kGlowOrder = -1;

void AddGlow(Node& parent, const AttackLook& look) {
    auto& glow = parent.AddChild("Glow").Add<SpriteRenderer>(Sprite("fx/glow"), SortingLayer::Skills, kGlowOrder);
    glow.size = Vec2(look.glow);
    glow.color = look.color.WithAlpha(0.55f);
    glow.additive = true;
}

void AddMotes(Node& parent, const AttackLook& look) {
    // In world space the specks stay where they were shed while the attack flies on. None lives
    // longer than 0.4 seconds, so a rate of 20 keeps about 8 alive at most, and the cap of 24
    // matters only above 60 a second.
    parent.AddChild("Motes").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/spark"),
        .playOnEnable = true,
        .loop = true,
        .rate = look.motes,
        .maxParticles = 24,
        .shape = ParticleShape::Circle,
        .radius = 0.7f,
        .lifetime = {0.2f, 0.4f},
        .speed = {0.5f, 3},
        .size = {0.6f, 1.1f},
        .sizeOverLife = {{0, 1}, {1, 0.2f}},
        .color = look.color,
        .color2 = Color::White(),
        .worldSpace = true,
        .sortingLayer = SortingLayer::Skills,
        .sortingOrder = kMoteOrder,
    });
}

}  // namespace

void AddSpin(Node& node, float degreesPerSecond) {
    // The turn takes the sign of the speed, so the clip's length comes out positive either way:
    // -300 gives a turn of -360 in 1.2 seconds. The speed must not be zero, since it is the
    // divisor; AddAttackLook skips the call in that case.
    const float turn = std::copysign(360.0f, degreesPerSecond);
    ClipPlayer& player = node.Add<ClipPlayer>();
    player.Add(Clip("Spin").Turn("", {{0, 0}, {turn / degreesPerSecond, turn}}).Loop());
    player.playOnEnable = true;
}

Node& AddAttackLook(Node& parent, std::string name, const AttackLook& look) {
    Node& node = parent.AddChild(std::move(name));
    // The picture has a node of its own so that spin leaves the glow and motes alone. It must stay
    // the first child, because the canary scales Child(0) of its look to make the bird appear.
    Node& picture = node.AddChild("Picture");
    picture.Add<SpriteRenderer>(Sprite(look.art), SortingLayer::Skills);
    if (look.spin != 0) AddSpin(picture, look.spin);
    if (look.glow > 0) AddGlow(node, look);
    if (look.motes > 0) AddMotes(node, look);
    return node;
}

Collider& AddAttackTrigger(Node& node, const AttackShape& shape) {
    node.SetTag(shape.tag);
    node.SetLayer(layers::kHeroAttack);
    // Only the box's x decides the kind of collider, so a box with no width falls back to the
    // circle. The cast gives both branches a common type.
    Collider& collider = shape.box.x > 0 ? static_cast<Collider&>(node.Add<BoxCollider>(shape.box))
                                         : node.Add<CircleCollider>(shape.radius);
    collider.SetKind(ColliderKind::Trigger);
    collider.SetOffset(shape.offset);
    return collider;
}

ParticleSystem& AddBlast(Node& parent, float radius, Color color) {
    // Each of the four layers passes through here, and the two fields set below override whatever
    // the layer's own settings say.
    const auto add = [](Node& node, ParticleSettings settings) -> ParticleSystem& {
        settings.duration = 0;
        // What blew up may be fired again before its blast has faded.
        settings.worldSpace = true;
        return node.Add<ParticleSystem>(std::move(settings));
    };
    const Curve<float> swell = {{0, 0.25f}, {1, 1, Ease::OutCubic}};
    // Embers and ring keep this tint whatever colour the caller picks; the colour reaches only the
    // smoke and the flash.
    const Color heat = Color::Hex(0xFFE873);
    Node& node = parent.AddChild("Blast");
    add(node.AddChild("Smoke"), {.sprite = Sprite("fx/smoke"),
                                 .burst = 12,
                                 .shape = ParticleShape::Circle,
                                 .radius = radius * 0.45f,
                                 .lifetime = {0.25f, 0.5f},
                                 .speed = {radius, radius * 2},
                                 .drag = 5,
                                 .size = {radius * 0.6f, radius * 0.9f},
                                 .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.5f}},
                                 .rotation = {0, 360},
                                 .color = color.WithAlpha(0.85f),
                                 .color2 = Lerp(color, heat, 0.6f)});
    add(node.AddChild("Embers"), {.sprite = Sprite("fx/streak"),
                                  .burst = 12,
                                  .lifetime = {0.25f, 0.45f},
                                  .speed = {radius * 3, radius * 6},
                                  .drag = 4,
                                  .size = {1.2f, 2},
                                  .faceMotion = true,
                                  .color = heat});
    add(node.AddChild("Flash"), {.sprite = Sprite("fx/glow"),
                                 .burst = 1,
                                 .lifetime = 0.22f,
                                 .size = radius * 2.6f,
                                 .sizeOverLife = swell,
                                 .color = color.WithAlpha(0.6f),
                                 .additive = true,
                                 .sortingOrder = 1});
    // The ring sits on the Blast node itself, above the other three layers, and its system is the
    // one returned. At radius 2 it is 4.3 wide at full swell, just over the blast's diameter,
    // having started at a quarter of that.
    return add(node, {.sprite = Sprite("fx/ring"),
                      .burst = 1,
                      .lifetime = 0.35f,
                      .size = radius * 2.15f,
                      .sizeOverLife = swell,
                      .color = heat});
}

// No radius is taken, so size and speed are the same for whatever breaks; only the count and
// colour vary.
ParticleSystem& AddShards(Node& parent, int count, Color color) {
    return parent.AddChild("Shards").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/shard"),
        .duration = 0,
        .burst = count,
        .lifetime = {0.25f, 0.45f},
        .speed = {5, 12},
        .drag = 3,
        .size = {0.6f, 1.3f},
        .rotation = {0, 360},
        .color = color,
        .color2 = Color::White(),
        .worldSpace = true,
    });
}

// Sizes, spread and lift scale with the radius, but the rate does not, so a wider circle needs a
// higher rate to look as dense. Flames start within 0.85 of the radius and are at most 0.38 of it
// wide, so the outermost reach about 1.04 of it.
ParticleSystem& AddFlames(Node& parent, float radius, float rate) {
    return parent.AddChild("Flames").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("skills/zone_flame"),
        .playOnEnable = true,
        .loop = true,
        .rate = rate,
        .shape = ParticleShape::Circle,
        .radius = radius * 0.85f,
        .lifetime = {0.5f, 0.8f},
        .gravity = -0.5f * radius,
        .size = {0.2f * radius, 0.38f * radius},
        .sizeOverLife = {{0, 0.2f}, {0.3f, 1, Ease::OutQuad}, {1, 0.3f}},
        .sortingLayer = SortingLayer::Items,
    });
}

void ShapeAttack(AttackObject& object, const AttackShape& shape) {
    Node& node = object.GetNode();
    node.SetName(TypeName(typeid(object)));
    // Switched off before anything is added, so looks that play on enable join a node that is
    // already inactive.
    node.SetActive(false);
    object.root = node;
    object.sparkColor = shape.look.color;
    // Without a body RB is not set here, so such a shape does not suit classes that steer through
    // RB, as the boomerang does.
    if (shape.hasBody) object.RB = node.Add<Body>(BodyType::Kinematic);
    object.col = AddAttackTrigger(node, shape);

    if (!shape.look.art.empty()) object.object_normal = AddAttackLook(node, "Look", shape.look);
    // A template may carry both looks, as the boulder's does. Spark and trail colours still come
    // from the first look.
    if (!shape.evolvedLook.art.empty()) object.obejct_evo = AddAttackLook(node, "EvolvedLook", shape.evolvedLook);
    if (shape.trailWidth > 0) {
        object.TR = node.Add<Trail>(shape.trailTime, shape.trailWidth, shape.look.color.WithAlpha(0.75f));
        object.TR->sortingOrder = kTrailOrder;
    }
}

}  // namespace duskrun
