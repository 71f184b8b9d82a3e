#pragma once

#include <optional>
#include <vector>

#include "data/effect_tables.h"
#include "data/enemy_tables.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class CircleCollider;
class DigableRock;
class E_Attack;
class E_Effect;
class E_HP;
class E_Model;
class E_Move;
class EnemySkillBase;
class IDamagable;

/// The hub of one enemy. The instance is pooled: each set-up makes it the enemy of one table row, and that enemy's
/// death counts the kill, drops its items, fires its death skills and frees the instance again.
class E_controller : public Component {
public:
    using ColorType = SO_Ani_DamageColor::ColorType;

    Ref<E_HP> mE_HP;
    Ref<E_Move> mE_Move;
    Ref<E_Attack> mE_Attack;
    Ref<E_Model> mE_Model;
    Ref<E_Effect> mE_Effect;
    std::vector<const EnemySkillBase*> enemySkills;
    /// The solid body, and the trigger that hurts the hero.
    Ref<CircleCollider> collider_this;
    Ref<CircleCollider> collider_this_damage;
    /// Only on an arena's wall: the solid that stops the hero.
    Ref<CircleCollider> barrier;
    /// Free in the pool.
    bool isReusable = true;
    const EnemyData* mSO_Enemy_this = nullptr;
    Ref<IDamagable> mIDamagable;
    float enemyColllder_largeRate = 1;
    /// It still animates at the low rate.
    bool isLowPFS_amin = true;
    /// The share of its speed that a skill has taken away.
    float state_speedDownRate = 0;
    float digRequireCoolTime = 0.25f;

    /// The instance is in use at once, and appears when its model has loaded. The row must outlive the enemy.
    void Initialize(const EnemyData& enemyData);
    void Initialize_LinerFast(Vec2 moveVec);
    /// Rises at each set-up, so that what outlasts one enemy can tell it from the next.
    int Life() const { return life_; }
    EnemyData::EnemyType Type() const { return mSO_Enemy_this->EType; }

    /// The spawner calls these each frame and each physics step.
    /// `view` is what the camera sees, asked once for the whole crowd.
    void DriveFrame(float dt, const std::optional<Rect>& view);
    void DriveStep();

    void EnemyDamaged(int damage, ColorType type, float nockBackRate);
    void EnemyDamaged_NBnone(int damage, ColorType type);
    /// Starts the death of a living enemy, which comes once the knock-back has played. It dies only once.
    void EnemyDeathCall(float nockBackRate);
    /// Takes a wall away without a kill or a drop.
    Task<> EnemyDeathCall_forWall();
    void GetBom();
    void PlayerDead_GameEndCall();
    void DropCheck();
    /// It has been left far behind, and goes back to the ring.
    void FieldOut_EnemyNotActivate();
    /// Squared.
    float Get_DistanceToPlayer();
    /// It leans on a rock, which asks this in every step: an enemy that digs strikes it once its last blow has cooled.
    void DigInto(DigableRock& rock);
    bool Get_isAlive() const;

private:
    friend class EnemyGenerator;

    void OnEnable() override { UpdateDriven(); }
    void OnDisable() override { UpdateDriven(); }
    void OnDestroy() override { CTS.Cancel(); }

    Task<> Appear();
    void FitColliders();
    void AttachDeathSkills();
    Task<> Die(float nockBackRate);
    void ReturnToPool();
    /// Frees the instance for the next set-up.
    void SetReusable();
    /// Works out again whether the spawner moves and animates it, after one of the things that decide it changed.
    void UpdateDriven();

    /// Cancels a pending death.
    CancelSource CTS;
    float digTimer = 0.25f;
    int life_ = 0;
    /// In use, shown and not dead. The crowd's passes ask this of every instance, dead or free, each frame and each
    /// step; kept as a flag, it spares them a look at the node and at the mover.
    bool driven_ = false;
    /// Its place in the spawner's list; walls have none.
    std::optional<std::size_t> poolIndex_;
};

/// The template of every enemy instance.
void BuildEnemy(Node& node);
/// Turns a fresh instance into a piece of an arena's wall.
void MakeWallEnemy(E_controller& enemy);

}  // namespace duskrun
