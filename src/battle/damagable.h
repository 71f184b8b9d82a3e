#pragma once

#include "data/effect_tables.h"

namespace duskrun {

/// Whatever an attack can hurt: the hero and the enemies. It sits on the node of the collider that gets hit.
class IDamagable {
public:
    enum class DebuffType { None, SpeedDown };
    /// As the rate of a debuff, it lifts that debuff.
    static constexpr float kLiftDebuff = -1;

    virtual ~IDamagable() = default;

    virtual int Get_RestHP() const = 0;
    /// True only when this very hit killed it.
    virtual bool AttackDamage(int damage, SO_Ani_DamageColor::ColorType type, float nockBackRate) = 0;
    virtual void Cure(float cureValue, bool isItem) = 0;
    /// For `SpeedDown`, `rate` is the share of the speed that is taken away.
    virtual void AddDebuff(DebuffType type, float rate) = 0;
};

}  // namespace duskrun
