#pragma once

#include "battle/damagable.h"
#include "engine/scene/node.h"

namespace duskrun {

class E_controller;

/// An enemy's health: it turns each hit into lost HP, a reaction and, at zero, the death.
class E_HP : public Component, public IDamagable {
public:
    /// The HP between the killing hit and the death itself.
    static constexpr int kDoomed = -1;

    int Hp = 0;
    int Hp_max = -1;

    void Initialize(E_controller& cont);
    /// Full HP for the controller's row, at this minute of this stage.
    void HpSet();
    void HpSet_ForceKill() { Hp = 0; }

    int Get_RestHP() const override { return Hp; }
    bool AttackDamage(int damage, SO_Ani_DamageColor::ColorType type, float nockBackRate) override;
    void Cure(float, bool) override {}
    void AddDebuff(DebuffType type, float rate) override;

private:
    void OnTriggerExit(Collider& other) override;

    int LossFrom(int damage) const;

    Ref<E_controller> mE_controller;
};

}  // namespace duskrun
