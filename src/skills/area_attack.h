#pragma once

#include "engine/physics/collider.h"
#include "skills/attack_object.h"
#include "skills/targets_inside.h"

namespace duskrun {

/// An attack object that hits what enters it, and can hit everything inside again.
class AreaAttack : public AttackObject {
public:
    void Pulse() {
        list_areaIn.ForEach([this](IDamagable& target) { Strike(target); });
    }

protected:
    virtual void Strike(IDamagable& target) { Hit(target); }

    TargetsInside list_areaIn;

private:
    void OnTarget(IDamagable& target, Collider&) final {
        list_areaIn.Add(target);
        Strike(target);
    }
    void OnTriggerExit(Collider& other) final { list_areaIn.Remove(other.GetComponent<IDamagable>()); }
};

}  // namespace duskrun
