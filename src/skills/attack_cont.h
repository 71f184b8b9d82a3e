#pragma once

namespace duskrun {

class Player_AttackManager;
struct SO_SkillParameter;

/// What the attack manager asks of the controller of one weapon or skill.
class IAttackCont {
public:
    virtual ~IAttackCont() = default;

    virtual int GetIndex() const = 0;
    /// Binds it to its table row. Nothing fires yet.
    virtual void Initialize(Player_AttackManager& manager, const SO_SkillParameter& skillData) = 0;
    /// Level 1 starts the attack, and level 10 is the evolution.
    virtual void LevelUp(int level) = 0;
    /// Stops it for the rest of the scene.
    virtual void AttackUnit_ToIdling() = 0;
    /// One of the hero's rates has changed.
    virtual void LevelUpParameter_Mod() = 0;
    /// The fill of the skill's gauge: 1 as a rest begins, 0 when it is over.
    virtual float GetNextShotCoolDownRate() const = 0;
};

}  // namespace duskrun
