/*
 * Sets up a battle in an empty field and gives the enemy tests their short ways to place, hit and
 * retire enemies, to play attack units and to fire bullets. Post, Retire and Fire step the game
 * until their object is ready, so time passes in them. The spawner's lists also hold pooled
 * instances, which Bullets and Living leave out.
 */
#pragma once

#include <deque>

#include "battle/hero/player_hp.h"
#include "data/data_base.h"
#include "enemies/e_attack.h"
#include "enemies/e_bullet.h"
#include "enemies/e_controller.h"
#include "enemies/e_hp.h"
#include "enemies/e_model.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/body.h"
#include "support/battle_test.h"

namespace duskrun {

// The bound itself still counts as near, and the tolerance may be given as an int or a double.
MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Distance(arg, point) <= static_cast<float>(tolerance);
}

/// An empty field with an unarmed hero at the origin, who takes hits but has the HP to outlast them.
class EnemyTest : public BattleTest {
protected:
    using AttackType = AttackUnitData::AttackType;
    using BulleteType = AttackUnitData::BulleteType;
    using MoveState = E_Move::MoveState;

    static constexpr int kGloop = 1, kBat = 2, kHopper = 4, kSnail = 6, kFusebug = 9;
    static constexpr int kTusker = 101, kKingGloop = 201;
    static constexpr float kHeroHp = 10000;

    void SetUp() override { Begin(); }

    void Begin(const RunSetup& setup = {}) {
        StartQuiet(setup);
        Disarm();
        Hero().mPlayer_HP->Hp = Hero().mPlayer_HP->Hp_max = kHeroHp;
        Spawner().enemyBaseAttack = 20;  // a damage base of 10
    }

    static EnemyGenerator& Spawner() { return *EnemyGenerator::Inst; }
    static float HpLost() { return kHeroHp - Hero().mPlayer_HP->Hp; }
    static Vec2 Where(const Component& thing) { return thing.GetNode().Position(); }
    static bool Hit(E_controller& enemy, int damage, float knockBack = 0) {
        return enemy.mE_HP->AttackDamage(damage, SO_Ani_DamageColor::ColorType::White, knockBack);
    }

    /// An enemy that neither walks nor attacks by itself.
    E_controller& Post(int enemyId, Vec2 position) {
        const Ref<E_controller> enemy = Spawner().Spawn(enemyId, position);
        // Both are done before the enemy shows, so that it neither takes a step nor begins an
        // attack of its own during the wait below.
        enemy->mE_Move->moveSpeed = 0;
        enemy->mE_Attack->DeadCall_AttackEndCheck();
        Until([&] { return enemy->GetNode().IsActive(); });
        return *enemy;
    }

    // Steps through the whole death until the pool may hand the instance out again; tests count on
    // a Post of the same kind getting it back.
    void Retire(E_controller& enemy) {
        enemy.EnemyDeathCall(0);
        Until([&] { return enemy.isReusable; });
    }

    /// The row stays where it is for the whole test.
    AttackUnitData& Unit(AttackType type, int count = 1) {
        // A deque leaves its elements in place when it grows at the end, unlike a vector. Bullets
        // in flight and running attacks may go on reading earlier rows while a test adds more.
        return units_.emplace_back(AttackUnitData{.index = 1,
                                                  .AType = type,
                                                  .createCount = count,
                                                  .damage = 2,
                                                  .speed = 10,
                                                  .lifeTime = 2000,
                                                  .unitCreateCount = 1,
                                                  .attackObjectPath = "enemies/bullet_orb",
                                                  .deadAttackId = -1});
    }

    static Task<> Play(E_controller& enemy, const AttackUnitData& unit) {
        return enemy.mE_Attack->AttackStart(unit, enemy.GetNode(), {});
    }

    E_Bullet& Fire(E_controller& enemy, const AttackUnitData& unit, Vec2 from, Vec2 direction) {
        // Goes round the enemy's wind-up and muzzle: the bullet is made at the given place, and
        // gets its unit, direction and shooter from Initialize once it has been delivered.
        const Task<Ref<E_Bullet>> made = Spawner().CreateBullet(&unit, from);
        Until([&] { return made.IsDone(); });
        made.Result()->Initialize(unit, direction, *enemy.mE_Attack);
        return *made.Result();
    }

    static std::vector<E_Bullet*> Bullets() {
        std::vector<E_Bullet*> flying;
        for (const Ref<E_Bullet>& bullet : Spawner().list_enemyBullet) {
            if (!bullet->isReusable) flying.push_back(bullet.Get());
        }
        return flying;
    }

    static std::vector<E_controller*> Living(int enemyId) {
        std::vector<E_controller*> found;
        for (const Ref<E_controller>& enemy : Spawner().list_enemyCont) {
            if (enemy->Get_isAlive() && enemy->mSO_Enemy_this->index == enemyId) found.push_back(enemy.Get());
        }
        return found;
    }

private:
    std::deque<AttackUnitData> units_;
};

}  // namespace duskrun
