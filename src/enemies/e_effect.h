#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class AttackWarning;
class ParticleSystem;

/// The effects that travel with an enemy: its death bursts, and the warning before an attack.
class E_Effect : public Component {
public:
    /// Made at the death that plays them, and gone once they have played out.
    Ref<ParticleSystem> particle_dead;
    Ref<ParticleSystem> particle_dead_bigArea;

    void ParticleON_Dead(bool isBig);
    /// Made when it is first needed, since few instances ever become an elite or a boss.
    AttackWarning& Warning();
    void HideWarning();

private:
    Ref<AttackWarning> warning_;
};

}  // namespace duskrun
