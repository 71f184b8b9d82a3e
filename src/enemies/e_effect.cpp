#include "enemies/e_effect.h"

#include "enemies/attack_warning.h"
#include "enemies/e_controller.h"
#include "engine/anim/particle_system.h"

namespace duskrun {

void E_Effect::ParticleON_Dead(bool isBig) { (isBig ? particle_dead_bigArea : particle_dead)->Play(); }

AttackWarning& E_Effect::Warning() {
    if (!warning_) warning_ = GetNode().AddChild("Warning").Add<AttackWarning>(*GetComponent<E_controller>());
    return *warning_;
}

void E_Effect::HideWarning() {
    if (warning_) warning_->Hide();
}

}  // namespace duskrun
