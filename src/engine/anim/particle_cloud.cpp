/*
 * Holds particles as plain values: `Spawn` draws their random traits once, `Advance` moves and
 * ages them, and `Draw` works out size and colour from the share of life spent. Only birth looks
 * at the emitter's transform; from then on a particle lives in the cloud's space. `Spawn` also
 * keeps the greatest width up to date, on which both the bounds and the requested picture size
 * rest.
 */
#include "engine/anim/particle_cloud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random_source.h"
#include "engine/render/draw_list.h"

namespace duskrun {
namespace {

constexpr int kGrowthSamples = 8;

float Pick(ParticleRange range) { return RandomSource::Cosmetic().Range(range.min, range.max); }

Vec2 Birthplace(const ParticleSettings& settings, Vec2 heading) {
    switch (settings.shape) {
        // The root spreads births evenly over the area: half the radius encloses a quarter of the
        // circle, and a draw of 0.25 lands at 0.5. Since `heading` comes from the fan, a narrow
        // `spread` also limits births to that sector.
        case ParticleShape::Circle: return heading * (settings.radius * std::sqrt(Pick({0, 1})));
        case ParticleShape::Ring: return heading * settings.radius;
        case ParticleShape::Box: return settings.box * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        case ParticleShape::Point: break;
    }
    return {0, 0};
}

// Reads the curve at nine evenly spaced moments, from 0 through 0.125 to 1.
float GreatestGrowth(const Curve<float>& sizeOverLife) {
    float greatest = 0;
    for (int i = 0; i <= kGrowthSamples; ++i) {
        greatest = std::max(greatest, sizeOverLife.At(static_cast<float>(i) / kGrowthSamples));
    }
    return greatest;
}

/// The size of the picture at a width of 1.
Vec2 Proportions(Sprite sprite) {
    const Vec2 size = sprite ? sprite.Size() : Vec2(1, 1);
    return {1, size.x > 0 ? size.y / size.x : 1};
}

}  // namespace

void ParticleCloud::Spawn(const ParticleSettings& settings, const Affine& emitter, int count) {
    // With a limit of 300 and 295 alive, a call for 12 adds 5. A limit lowered below the living
    // count gives a negative number, which ends the call.
    count = std::min(count, settings.maxParticles - Count());
    if (count <= 0) return;
    // One factor for lengths that have no direction: a scale of 2 by 8 gives 4. A mirrored emitter
    // has a negative determinant, hence `abs`.
    const float scale = std::sqrt(std::abs(emitter.Determinant()));
    const float largest =
        std::max(settings.size.min, settings.size.max) * scale * GreatestGrowth(settings.sizeOverLife);
    // While older particles live, the width may only grow, since they may be larger than the new
    // ones. An empty cloud starts over.
    largest_ = particles_.empty() ? largest : std::max(largest_, largest);
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = DirectionOf(settings.direction + settings.spread * Pick({-0.5f, 0.5f}));
        particles_.push_back({
            .position = emitter.Point(Birthplace(settings, heading)),
            .velocity = emitter.Vector(heading * Pick(settings.speed)),
            .gravity = settings.gravity * scale,
            .age = 0,
            .lifetime = Pick(settings.lifetime),
            .size = Pick(settings.size) * scale,
            .rotation = Pick(settings.rotation),
            .spin = Pick(settings.spin),
            .color = Lerp(settings.color, settings.color2.value_or(settings.color), Pick({0, 1})),
        });
    }
}

void ParticleCloud::Advance(const ParticleSettings& settings, float seconds) {
    // Exponential, so that the loss does not depend on the frame rate: two steps of 0.1 s keep as
    // much as one of 0.2 s.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= particle.gravity * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Rect ParticleCloud::Bounds(const ParticleSettings& settings) const {
    if (particles_.empty()) return {};
    Rect bounds{particles_[0].position, particles_[0].position};
    for (const Particle& particle : particles_) bounds = bounds.Union({particle.position, particle.position});
    // Half the diagonal covers a picture at any rotation. At a width of 2, a 64 by 48 picture has
    // proportions (1, 0.75) of length 1.25, so the margin is 1.25.
    return bounds.Expanded(largest_ * Length(Proportions(settings.sprite)) / 2);
}

void ParticleCloud::Draw(const ParticleSettings& settings, DrawList& list, float opacity) const {
    if (particles_.empty()) return;
    const Vec2 proportions = Proportions(settings.sprite);
    // One region serves the whole cloud, so it is asked for at the largest size.
    const AtlasRegion region = list.Region(settings.sprite, proportions * largest_);
    if (!region) return;
    for (const Particle& particle : particles_) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float degrees = particle.rotation + (settings.faceMotion ? AngleOf(particle.velocity) : 0);
        const Vec2 size = proportions * (particle.size * settings.sizeOverLife.At(life));
        const Affine place = Affine::From(particle.position, degrees, size);
        Color color = particle.color * settings.colorOverLife.At(life);
        color.a *= opacity;
        const auto corner = [&](Vec2 uv) { return Vertex{place.Point(uv - 0.5f), uv, color}; };
        list.AddQuad(region, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

}  // namespace duskrun
