/*
 * Assembles the gate that ends a floor: a trigger with its `GameClearGate`, a picture, two looping
 * particle effects and the clips that open the gate and keep it moving. The clips find the picture
 * by its child name.
 */
#include "battle/field/game_clear_gate.h"
#include "battle/layers.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun {
namespace {

// Smaller than the picture's surroundings suggest: the hero has to step to within this radius, not
// just into the 5 by 3 box of motes.
constexpr float kDoorwayRadius = 2;
// Shared by the motes and the beacon.
constexpr Color kLight = Color::Hex(0xFFD87A);

ParticleSettings RisingMotes() {
    return {.sprite = Sprite("fx/star"),
            .playOnEnable = true,
            .loop = true,
            .rate = 12,
            .shape = ParticleShape::Box,
            .box = {5, 3},
            .spread = 20,
            .lifetime = {1, 1.8f},
            .speed = {2, 4.5f},
            .size = {0.4f, 0.9f},
            .color = kLight,
            .additive = true};
}

/// Rings that spread past the edge of the view, so that a hero who has wandered off can tell where the gate is.
ParticleSettings Beacon() {
    // A ring grows from 0.08 of its size, 5.6 units, to the full 70. It lives 2.8 seconds and a
    // new one starts every 1.4, so about two are on view at once.
    return {.sprite = Sprite("fx/ring"),
            .playOnEnable = true,
            .loop = true,
            .duration = 1.4f,
            .burst = 1,
            .lifetime = 2.8f,
            .size = 70,
            .sizeOverLife = {{0, 0.08f}, {1, 1}},
            .color = kLight.WithAlpha(0.22f),
            .additive = true,
            .sortingLayer = SortingLayer::Decals};
}

}  // namespace

void BuildGoalGate(Node& node) {
    node.SetLayer(layers::kGate);
    // A trigger reports the hero without blocking him, which is what `GameClearGate` listens for.
    node.Add<CircleCollider>(kDoorwayRadius, ColliderKind::Trigger);
    node.Add<GameClearGate>();

    // The name must stay equal to the one in both clips.
    node.AddChild("Picture").Add<SpriteRenderer>(Sprite("field/goal_gate"), SortingLayer::Items);
    node.AddChild("Motes").Add<ParticleSystem>(RisingMotes());
    node.AddChild("Beacon").Add<ParticleSystem>(Beacon());

    ClipPlayer& player = node.Add<ClipPlayer>();
    player.playOnEnable = true;
    // Ends at scale 1, where the looping clip begins and ends, so neither the handover nor the
    // repeat makes the picture jump.
    player.Add(Clip("Open").Scale("Picture", {{0, 0}, {0.5f, 1, Ease::OutBack}}).Then("Breathe"));
    player.Add(
        Clip("Breathe").Scale("Picture", {{0, 1}, {0.9f, 1.05f, Ease::InOutSine}, {1.8f, 1, Ease::InOutSine}}).Loop());
}

}  // namespace duskrun
