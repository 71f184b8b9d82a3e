#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace duskrun {

/// A number drawn anew for each particle: `{0.3f, 0.6f}`, or just `2`.
struct ParticleRange {
    ParticleRange(float value) : min(value), max(value) {}
    ParticleRange(float low, float high) : min(low), max(high) {}

    float min, max;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// Where particles are born. From a circle or a ring they fly outward; from a point or a box, along `direction`.
enum class ParticleShape : std::uint8_t { Point, Circle, Ring, Box };

/// What a particle system does to its node once it and the systems below it have played out.
enum class ParticleEnd : std::uint8_t { Stay, Deactivate, Destroy };

/// The look of one particle effect, made for designated initialisers (in the order of these fields).
/// Lengths are in the node's units and follow its scale, times in seconds, angles in degrees.
struct ParticleSettings {
    /// The white pictures `fx/dot`, `glow`, `spark`, `star`, `ring`, `smoke`, `shard` and `streak` take any tint.
    Sprite sprite{"fx/dot"};

    bool playOnEnable = false;
    bool loop = false;
    float delay = 0;
    /// How long it emits, or the length of one loop.
    float duration = 1;
    /// Particles born at the start of each loop.
    int burst = 0;
    std::vector<ParticleBurst> laterBursts = {};
    /// Particles a second.
    float rate = 0;
    int maxParticles = 300;

    ParticleShape shape = ParticleShape::Point;
    float radius = 0;
    Vec2 box{0, 0};
    /// The middle of the fan in which particles leave (0 is right, 90 up), and the fan's whole width.
    float direction = 90;
    float spread = 360;

    ParticleRange lifetime = 0.5f;
    /// Negative flies inward.
    ParticleRange speed = 0;
    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// How fast speed is lost, per second.
    float drag = 0;

    /// The width of the picture.
    ParticleRange size = 1;
    /// A factor over the life, from 0 to 1.
    Curve<float> sizeOverLife = {{0, 1}};
    ParticleRange rotation = 0;
    ParticleRange spin = 0;
    /// Turns the picture's right side into the direction of flight.
    bool faceMotion = false;

    Color color{1, 1, 1, 1};
    /// When set, each particle's colour lies somewhere between `color` and this.
    std::optional<Color> color2 = {};
    /// Multiplies the colour over the life, from 0 to 1. By default particles fade out in their second half.
    Curve<Color> colorOverLife = {{0.5f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    bool additive = false;

    /// Particles stay where they were born instead of travelling with the node. Not inside a canvas.
    bool worldSpace = false;
    /// Plays on while the game is paused.
    bool unscaled = false;
    ParticleEnd whenDone = ParticleEnd::Stay;
    SortingLayer sortingLayer = SortingLayer::Effects;
    int sortingOrder = 0;
};

}  // namespace duskrun
