#include "enemies/e_effect.h"

#include "enemies/attack_warning.h"
#include "enemies/e_controller.h"
#include "enemies/enemy_particles.h"
#include "engine/anim/particle_system.h"

namespace duskrun {

void E_Effect::ParticleON_Dead(bool isBig) {
    Ref<ParticleSystem>& burst = isBig ? particle_dead_bigArea : particle_dead;
    if (!burst) {
        Node& node = GetNode().AddChild(isBig ? "Explosion" : "DeathPuff");
        (isBig ? BuildExplosion : BuildDeathPuff)(node);
        burst = node.GetComponent<ParticleSystem>();
        // Gone once it has played out, so that the living crowd carries no nodes for its deaths.
        burst->settings.whenDone = ParticleEnd::Destroy;
    }
    burst->Play();
}

AttackWarning& E_Effect::Warning() {
    if (!warning_) warning_ = GetNode().AddChild("Warning").Add<AttackWarning>(*GetComponent<E_controller>());
    return *warning_;
}

void E_Effect::HideWarning() {
    if (warning_) warning_->Hide();
}

}  // namespace duskrun
