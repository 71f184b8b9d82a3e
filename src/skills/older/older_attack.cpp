/*
 * Shared behaviour of the older controllers: it turns a level into a row, the row and the hero's
 * rates into working values, and those into launched objects. `LevelUp` has to come first, because
 * the rest reads the row it selects. The rules given at construction decide which power-ups count
 * and what stopping does to objects in flight.
 */
#include "skills/older/older_attack.h"

#include "battle/hero/player_manager.h"
#include "engine/physics/character_controller.h"
#include "framework/random.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr int kShotGapMs = 100;

// The fraction is cut off, not rounded: a factor of 0.75 on 1001 milliseconds gives 750.
int Scaled(float factor, int milliseconds) { return static_cast<int>(factor * static_cast<float>(milliseconds)); }

int RestTime(const Player_AttackManager& rates, const skillLevelParameter& row) {
    return Scaled(1 - rates.powerUpRate_downCoolTime, row.duration_generatingRestTime);
}

}  // namespace

void OlderAttack::LevelUp(int level) {
    const auto& rows = Skill().LevelParameter;
    // Levels count from 1 and rows from 0, so level 3 reads `rows[2]`.
    if (level >= 1 && level <= std::ssize(rows)) mSkillLevelParameter = &rows[static_cast<size_t>(level - 1)];
    if (!mSkillLevelParameter) return;
    // The working values are renewed before `OnFirstLevel`, which may start attacking with them at
    // once.
    if (level == 1 || rules_.rereadsEveryLevel) LevelUpParameter_Mod();
    if (level == 1) OnFirstLevel();
}

void OlderAttack::AttackUnit_ToIdling() {
    StopForGood();
    if (rules_.recallsObjects) pool.ForceAllToSleep();
}

void OlderAttack::OnParametersChanged() {
    const Player_AttackManager& rates = Manager();
    coolTime = RestTime(rates, Row());
    // The hero's attack holds the damage power-up already, so for those who use it that counts twice.
    const float base = rules_.usesHeroAttack ? rates.BaseAttackDamage() : 1;
    // With a base of 1, a `damageRate` of 10 and a power-up of 0.25, the product 12.5 becomes 12.
    damage = static_cast<int>(base * Row().damageRate * (1 + rates.powerUpRate_baseDamageUp));
    if (!rules_.growsObjects) objectSizeRate = 1;
}

Task<> OlderAttack::RestByRow(CancelToken stop) {
    SetRestCoolDownTimer(static_cast<float>(coolTime));
    co_await Delay(RestTime(Manager(), Row()), stop);
}

Task<> OlderAttack::InSuccession(CancelToken stop, std::function<void(int)> fire) {
    // The count is read anew on every turn, so a row with a higher count can lengthen a volley
    // already under way.
    for (int i = 0; i < Row().createCount; ++i) {
        fire(i);
        co_await Delay(kShotGapMs, stop);
    }
}

void OlderAttack::Launch(AttackObject& object, Vec2 direction) const {
    AttackValues values = Values(direction);
    if (!rules_.growsObjects) values.moveVector = direction * static_cast<float>(Row().moveSpeed);
    values.nockBackRate = 0;
    object.Initialize(values);
}

void OlderAttack::LaunchAt(AttackObject& object, float degrees) const {
    object.root->SetRotation(degrees);
    Launch(object, DirectionOf(degrees));
}

Vec2 OlderAttack::WalkedDirection() { return Player_Manager::Inst->mMoveController2D->CurrentDirection(); }

float OlderAttack::CrossAngle(int arm) {
    const Vec2 way = WalkedDirection();
    // A hero walking right gets arms at -45, 45, 135 and 225 degrees. Before his first step the
    // direction is zero, `atan2` yields 0, and the cross lies the same way.
    return std::atan2(way.y, way.x) * kRadToDeg - 45 + 90 * static_cast<float>(arm);
}

void OlderAttack::Scatter(AttackObject& object, float deltaPosi) {
    const Vec2 offset{Random::Range(-deltaPosi, deltaPosi), Random::Range(-deltaPosi, deltaPosi)};
    object.root->SetPosition(object.root->Position() + offset);
}

}  // namespace duskrun
