/*
 * Builds the particle effects for deaths, explosions, boss arrivals and ground markers from a few
 * shared recipes. Each builder puts one ParticleSystem on the node itself and any further layers
 * on child nodes. The main system is the one that callers play, and it sets off the rest. Sizes,
 * speeds and lifetimes mostly grow with `reach`, so one recipe serves both small and large
 * effects.
 */
#include "enemies/enemy_particles.h"

#include "engine/anim/particle_system.h"

namespace duskrun {
namespace {

constexpr Color kDusk = Color::Hex(0xB58CFF);
constexpr Color kPale = Color::Hex(0xF4ECFF);
constexpr Color kGold = Color::Hex(0xFFD45E);
constexpr Color kFire = Color::Hex(0xFF7A30);
constexpr Color kDanger = Color::Hex(0xFF3B5C);

/// `reach` is about how far the effect spreads.
ParticleSettings Smoke(int count, float reach, Color color) {
    // A reach of 2 gives lifetimes of 0.34 to 0.52 s, speeds of 4 to 10 and sizes of 1.3 to 2.
    // With a duration of 0 the whole burst comes at once.
    return {.sprite = Sprite("fx/smoke"),
            .duration = 0,
            .burst = count,
            .lifetime = {0.28f + 0.03f * reach, 0.42f + 0.05f * reach},
            .speed = {2 * reach, 5 * reach},
            .drag = 6,
            .size = {0.6f + 0.35f * reach, 1 + 0.5f * reach},
            .sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.2f}},
            .rotation = {0, 360},
            .color = color,
            .color2 = kPale,
            .worldSpace = true};
}

ParticleSettings Stars(int count, float reach, Color color) {
    return {.sprite = Sprite("fx/star"),
            .duration = 0,
            .burst = count,
            .lifetime = {0.5f, 1},
            .speed = {2 * reach, 5 * reach},
            .gravity = 10,
            .drag = 3,
            .size = {0.9f, 1.8f},
            .sizeOverLife = {{0.5f, 1}, {1, 0.3f}},
            .spin = {-300, 300},
            .color = color,
            .sortingOrder = 2};
}

ParticleSettings Wave(float reach, Color color) {
    // The size is a diameter, so the ring ends with its edge at `reach`.
    return {.sprite = Sprite("fx/ring"),
            .duration = 0,
            .burst = 1,
            .lifetime = 0.45f,
            .size = 2 * reach,
            .sizeOverLife = {{0, 0.1f}, {1, 1, Ease::OutCubic}},
            .color = color,
            .sortingOrder = 1};
}

ParticleSettings Flare(float reach, Color color) {
    // Starts from the wave to keep its size and growth, then shortens it and adds its light to
    // what lies behind.
    ParticleSettings flare = Wave(reach, color);
    flare.sprite = Sprite("fx/glow");
    flare.lifetime = 0.3f;
    flare.additive = true;
    return flare;
}

void AddLayer(Node& node, ParticleSettings settings) {
    // Every layer needs its own child, as the node's own system is reserved for the one that is
    // played.
    node.AddChild("Layer").Add<ParticleSystem>(std::move(settings));
}

/// A flash, a shock wave, smoke and stars. It answers the smoke, which plays the rest.
ParticleSystem& AddBlast(Node& node, float reach, Color smoke, Color light) {
    // The count grows with the reach: 21 pieces each of smoke and stars for a reach of 7, and 36
    // for 12.
    const int count = static_cast<int>(3 * reach);
    AddLayer(node, Flare(reach, light));
    AddLayer(node, Wave(reach, light));
    AddLayer(node, Stars(count, reach, light));
    return node.Add<ParticleSystem>(Smoke(count, 0.7f * reach, smoke));
}

/// A rune on the ground, with rings that close in on it until the time is up.
ParticleSystem& AddMarker(Node& node, float width, float seconds) {
    // For 2 seconds, rings start until 1.6 s and live 0.5 s, so the last fades just after the time
    // is up. `seconds` must therefore exceed 0.4. At width 10 a ring shrinks from 18 to 7.2.
    AddLayer(node, {.sprite = Sprite("fx/ring"),
                    .duration = seconds - 0.4f,
                    .burst = 1,
                    .rate = 3,
                    .lifetime = 0.5f,
                    .size = 1.8f * width,
                    .sizeOverLife = {{0, 1}, {1, 0.4f}},
                    .color = kDanger,
                    .colorOverLife = {{0, {1, 1, 1, 0}}, {0.6f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}},
                    .sortingLayer = SortingLayer::Decals});
    // The rune outlives the given time by 0.15 s, so it is still fading when the enemy appears on
    // it.
    return node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/summon_circle"),
                                                     .duration = 0,
                                                     .burst = 1,
                                                     .lifetime = seconds + 0.15f,
                                                     .size = width,
                                                     .sizeOverLife = {{0, 0}, {0.15f, 1, Ease::OutBack}},
                                                     .spin = 70,
                                                     .colorOverLife = {{0.9f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}},
                                                     .sortingLayer = SortingLayer::Decals});
}

}  // namespace

void BuildDeathPuff(Node& node) { node.Add<ParticleSystem>(Smoke(7, 2, kDusk)); }

void BuildExplosion(Node& node) {
    ParticleSettings fireball = Smoke(14, 4, kFire);
    // Replaces the pale second colour that Smoke sets.
    fireball.color2 = kGold;
    node.Add<ParticleSystem>(std::move(fireball));
}

void BuildEliteDeath(Node& node) { AddBlast(node, 7, kDusk, kGold); }

void BuildBossDeath(Node& node) {
    AddBlast(node, 12, kDusk, kGold);
    // A second, wider burst as his chest drops.
    for (ParticleSettings echo : {Wave(24, kPale), Flare(18, kGold), Stars(40, 14, kPale)}) {
        echo.delay = 0.3f;
        AddLayer(node, std::move(echo));
    }
}

// The 2 seconds match kBossMarkerMs in the boss event; change both together.
void BuildBossMarker(Node& node) { AddMarker(node, 10, 2); }

void BuildBossArrival(Node& node) { AddBlast(node, 11, kDusk, kDanger); }

void BuildSummonMarker(Node& node) {
    ParticleSettings puff = Smoke(6, 2, kDusk);
    // The puff starts 0.05 s before the summoned enemy arrives at one second, and so covers its
    // appearance.
    puff.delay = 0.95f;
    AddLayer(node, std::move(puff));
    // FreeSummonMarker takes an inactive node as free. Without this end setting no marker would be
    // reused, and the list would grow with every summon.
    AddMarker(node, 3.6f, 1).settings.whenDone = ParticleEnd::Deactivate;
}

}  // namespace duskrun
