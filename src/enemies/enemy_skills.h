#pragma once

#include "data/enemy_tables.h"
#include "engine/core/ref.h"
#include "engine/task/task.h"

namespace duskrun {

class E_controller;

/// Something that an enemy does when it dies. Skills hold no state, and all enemies share them.
class EnemySkillBase {
public:
    virtual ~EnemySkillBase() = default;
    static const EnemySkillBase& Of(EnemySkillData::Kind kind);

    virtual Task<> DeadSkill(Ref<E_controller>) const { return {}; }
};

/// The corpse swells and explodes, and then leaves its trap.
class s001_Destiny_Bond : public EnemySkillBase {
public:
    Task<> DeadSkill(Ref<E_controller> enemy) const override;
};

/// Leaves the enemy's trap at once. The death cuts the trap's unit short at its first wait.
class s002_DeadTrap : public EnemySkillBase {
public:
    Task<> DeadSkill(Ref<E_controller> enemy) const override;
};

}  // namespace duskrun
