/*
 * Stands in for an enemy that can be hit: the node built by At carries a circle collider on the
 * walker layer, and the component records what the IDamagable calls do to it. Tests read the
 * public fields afterwards.
 */
#pragma once

#include <vector>

#include "battle/damagable.h"
#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace duskrun {

/// Stands still where an enemy would, and notes what is done to it. No search for targets finds it.
class TrainingDummy : public Component, public IDamagable {
public:
    int hp = 1'000'000;
    std::vector<int> hits;
    float lastNockBack = 0;
    float slowDown = 0;

    static TrainingDummy& At(Vec2 position, float radius = 1) {
        const auto build = [radius](Node& node) {
            node.SetLayer(layers::kWalker);
            node.Add<CircleCollider>(radius);
            node.Add<TrainingDummy>();
        };
        return *Instantiate(build, nullptr, position).GetComponent<TrainingDummy>();
    }

    int Get_RestHP() const override { return hp; }
    bool AttackDamage(int damage, SO_Ani_DamageColor::ColorType, float nockBackRate) override {
        hits.push_back(damage);
        lastNockBack = nockBackRate;
        hp -= damage;
        // True from the hit that brings hp to 0 or below; hp is not clamped, and later hits are
        // still noted.
        return hp <= 0;
    }
    void Cure(float, bool) override {}
    // A new rate replaces the last one, with no stacking.
    void AddDebuff(DebuffType, float rate) override { slowDown = rate == kLiftDebuff ? 0 : rate; }
};

}  // namespace duskrun
