#pragma once

#include "data/effect_tables.h"
#include "engine/anim/particle_system.h"
#include "engine/task/task.h"

namespace duskrun {

class CreatureModel;

/// What the hero shows of what happens to him: a burst for each event, two overlays, and a flash.
class Player_Effect : public Component {
public:
    Ref<CreatureModel> playerSprite;
    Ref<ParticleSystem> particle_damage, particle_cure, particle_getExp, particle_levelUp, particle_dead,
        particle_revival;
    Ref<Node> obj_barrier;
    /// The glow of courage after a boss has fallen.
    Ref<Node> obj_gekirei;

    void EffectON_Damage();
    void EffectON_Cure() { particle_cure->Play(); }
    void EffectON_GetExp() { particle_getExp->Play(); }
    void EffectON_LevelUp() { particle_levelUp->Play(); }
    void EffectON_Dead() { particle_dead->Play(); }
    void EffectON_Revival() { particle_revival->Play(); }
    void EffectON_Barrier(bool isActivate) { obj_barrier->SetActive(isActivate); }
    void EffectON_Gekirei(bool isActivate) { obj_gekirei->SetActive(isActivate); }
    /// Flashes him for this many unscaled milliseconds.
    Task<> MaterialChage(SO_Ani_DamageColor::ColorType type, int duration);
};

}  // namespace duskrun
