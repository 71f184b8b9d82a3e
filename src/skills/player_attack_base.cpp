/*
 * The shared machinery of a skill controller: it turns the row of the current level and the
 * manager's rates into working values, and runs a loop that rests and then fires until it is
 * stopped or the run ends. LevelUp picks the row, recomputes the values and calls one hook, and
 * the hook for level 1 starts the loop. Objects come from the pool, are placed and scaled here,
 * and receive a copy of the working values when they are fired. One cancel source ends the waits
 * of the loop.
 */
#include "skills/player_attack_base.h"

#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "engine/physics/character_controller.h"
#include "framework/random.h"
#include "skills/attack_geometry.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

/// The way the hero's marker points until his first step.
constexpr Vec2 kFacingAtStart{0, 1};

}  // namespace

void PlayerAttackBase::Initialize(Player_AttackManager& manager, const SO_SkillParameter& skillData) {
    mPlayer_AttackManager = manager;
    mSO_SkillParameter_this = &skillData;
    if (!trans_attackObjectParent) trans_attackObjectParent = manager.trans_skillObjectPool;
}

void PlayerAttackBase::LevelUp(int level) {
    const bool evolves = level == skillLevelParameter::kEvolvedLevel;
    if (evolves) isEvolve = true;
    // Levels count from 1 and the table from 0, so level 3 reads entry 2. The evolved level has a
    // row of its own outside that table.
    mSkillLevelParameter = evolves ? Skill().EvolveData : &Skill().LevelParameter[static_cast<size_t>(level - 1)];
    // The values must be in place before the hooks run, since OnFirstLevel starts a loop whose
    // first rest reads coolTime.
    LevelUpParameter_Mod();

    if (evolves) {
        OnEvolved();
    } else if (level == 1) {
        OnFirstLevel();
    } else {
        OnLevelRaised();
    }
}

void PlayerAttackBase::LevelUpParameter_Mod() {
    // The manager refreshes the controllers of skills that are not owned yet as well, and those
    // have no row.
    if (!mSkillLevelParameter) return;
    const Player_AttackManager& rates = Manager();
    const skillLevelParameter& row = Row();
    // A rate of 0.25 turns a rest of 1000 ms into 750. The cast drops fractions of a millisecond.
    coolTime = static_cast<int>((1 - rates.coolTimeRate()) * static_cast<float>(row.duration_generatingRestTime));
    lifeTime = static_cast<int>((1 + rates.powerUpRate_upLifeTime) * static_cast<float>(row.lifeTime));
    damage = static_cast<int>(rates.BaseAttackDamage() * row.damageRate);
    objectMoveSpeed = (1 + rates.powerUpRate_moveSpeed) * static_cast<float>(row.moveSpeed);
    // The area power-up is added, not multiplied: a row scale of 1.5 and a rate of 0.5 give 2, not
    // 2.25.
    objectSizeRate = (sizeRule_ == SizeRule::FromRow ? row.objectScale : 1) + rates.powerUpRate_attackArea;
    OnParametersChanged();
}

void PlayerAttackBase::AttackUnit_ToIdling() {
    StopForGood();
    AllAttackObject_ToReuse();
}

float PlayerAttackBase::GetNextWeaponShootTimeRate() const {
    // Seconds against milliseconds: 0.5 s left of 2000 gives 0.25. OnUpdate keeps subtracting
    // during the volley, so the rest falls below zero and reads as 0 here.
    return restCoolTime <= 0 ? 0 : restCoolTime * 1000 / static_cast<float>(coolTime);
}

void PlayerAttackBase::OnUpdate() { restCoolTime -= Time::Delta(); }

Task<> PlayerAttackBase::StartAttack() {
    // The token is taken once. A loop that StopLoop has ended keeps its old token, and cannot take
    // the restarted source for its own.
    const CancelToken stop = CTS.Token();
    if (currentAttackState != AttackState::Idling || stop.IsCancelled()) co_return;
    do {
        co_await Cycle(stop);
    } while (!stop.IsCancelled() && KeepsAttacking());
}

void PlayerAttackBase::StopLoop() {
    currentAttackState = AttackState::Idling;
    // Restarting a source that StopForGood has cancelled would let the loop run again.
    if (!CTS.IsCancelled()) CTS.Restart();
}

void PlayerAttackBase::StopForGood() {
    currentAttackState = AttackState::Idling;
    CTS.Cancel();
}

Task<> PlayerAttackBase::Cycle(CancelToken stop) {
    currentAttackState = AttackState::Resting;
    co_await Rest(stop);
    currentAttackState = AttackState::Attacking;
    co_await Volley(stop);
}

Task<> PlayerAttackBase::RestFor(int milliseconds, CancelToken stop) {
    SetRestCoolDownTimer(static_cast<float>(milliseconds));
    co_await Delay(milliseconds, stop);
}

Task<> PlayerAttackBase::OneByOne(CancelToken stop, std::function<void(int)> fire, std::optional<int> count) {
    // The row is read anew on each pass, so a level-up from 3 objects to 4 in mid-volley adds a
    // fourth to this one.
    for (int i = 0; i < count.value_or(Row().createCount); ++i) {
        fire(i);
        co_await Delay(Row().duration_objCreate, stop);
    }
}

bool PlayerAttackBase::KeepsAttacking() const { return !GameWatcher::Inst->HasEnded(); }

AttackObject& PlayerAttackBase::Place(AttackObject& object) {
    object.root->SetPosition(Position());
    Resize(object);
    return object;
}

void PlayerAttackBase::Resize(AttackObject& object) {
    // Zero means not measured yet. Objects from the pool come back already scaled, so measuring
    // each of them would multiply the size again at every reuse.
    if (objectSizeInitial == Vec2{0, 0}) objectSizeInitial = object.root->LocalScale();
    object.root->SetLocalScale(objectSizeRate * objectSizeInitial);
}

AttackObject& PlayerAttackBase::FirePlain(Vec2 direction) {
    AttackValues values = Values(direction);
    // Both the values and the template must be the plain ones, whatever isEvolve says by now.
    values.isEvolve = false;
    AttackObject& object = Take(TemplateOf(false));
    object.Initialize(values);
    return object;
}

AttackValues PlayerAttackBase::Values(Vec2 direction) const {
    return {.skillIndex = skillIndex,
            .damage = damage,
            .lifeTime = lifeTime,
            .moveVector = direction * objectMoveSpeed,
            .colorType = Skill().colorType,
            .isEvolve = isEvolve,
            .nockBackRate = Skill().nockBackRate};
}

Vec2 PlayerAttackBase::RandomAim() const {
    const Ref<Node> target = Manager().Get_RandomEnemy();
    return target ? DirectionTo(*target) : DirectionOfRadians(Random::Range(0.0f, kRoughFullTurn));
}

Vec2 PlayerAttackBase::HeroDirection() {
    const Vec2 walked = Player_Manager::Inst->mMoveController2D->CurrentDirection();
    return walked == Vec2{0, 0} ? kFacingAtStart : walked;
}

}  // namespace duskrun
