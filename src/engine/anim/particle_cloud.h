#pragma once

#include <vector>

#include "engine/anim/particle_settings.h"

namespace duskrun {

class DrawList;

/// The living particles of one system. They draw from the cosmetic random stream, so they never change a run.
class ParticleCloud {
public:
    /// `emitter` takes the space that the settings are given in to the cloud's own.
    void Spawn(const ParticleSettings& settings, const Affine& emitter, int count);
    void Advance(const ParticleSettings& settings, float seconds);
    void Clear() { particles_.clear(); }

    int Count() const { return static_cast<int>(particles_.size()); }
    Rect Bounds(const ParticleSettings& settings) const;
    /// In the cloud's space, under the list's current transform.
    void Draw(const ParticleSettings& settings, DrawList& list, float opacity) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float gravity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    std::vector<Particle> particles_;
    /// The greatest width that a particle of the cloud can reach.
    float largest_ = 0;
};

}  // namespace duskrun
