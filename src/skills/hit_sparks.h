#pragma once

#include "framework/singleton.h"

namespace duskrun {

class IDamagable;
class ParticleSystem;

/// The sparks of every hit on the field. One emitter serves them all, so that a crowd cannot flood the screen.
class HitSparks : public SingletonComponent<HitSparks> {
public:
    static void At(Vec2 position, Color color);
    /// Nothing for a target that is dead already.
    static void On(const IDamagable& target, Color color);

private:
    void OnSingletonAwake() override;

    Ref<ParticleSystem> sparks_;
    Ref<ParticleSystem> flash_;
};

}  // namespace duskrun
