/*
 * Fires one volley of the current weapon as a coroutine that sets out pooled attack objects,
 * either in turn with waits between them or a whole fan at once. Volley picks the pattern by
 * weapon kind. Each pattern reads the hero's heading once, works out an aim, takes and turns an
 * object, and only then calls Initialize with its values. The counters counter_skill1 and
 * skill005_counter belong to the controller and carry over from one volley to the next.
 */
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/tween/node_tweens.h"
#include "framework/random.h"
#include "services/sound/sound_cont.h"
#include "skills/attack_geometry.h"
#include "skills/player_attack_manager.h"
#include "skills/weapon/weapon_controller.h"
#include "skills/weapon/weapon_object.h"
#include "ui/battle/ui_player_attack_gauge.h"

namespace duskrun {
namespace {

// Angles are degrees.
constexpr float kFanStep = 10;
constexpr float kScatterStep = 5;
constexpr int kScatterSteps = 3;
/// A slash has this part of a wave's life and speed.
constexpr int kSlashDivisor = 3;
constexpr float kSwingHalfArc = 60;
constexpr float kSwingSeconds = 0.25f;
/// The sunshard blade's fourth volley goes all the way round, a quarter turn at a time.
constexpr int kVolleysPerSpin = 4;
// These quarters follow the volley's own first fan, so a full spin casts at four angles.
constexpr int kSpinQuarters = 3;
constexpr int kSecondFanDelayMs = 100;

}  // namespace

Task<> Player_AttackCont_000::Volley(CancelToken stop) {
    switch (Kind()) {
        case WeaponKind::Pick: return State_attacking(stop);
        case WeaponKind::RivetGun: return State_attacking_1(stop);
        case WeaponKind::Blaster: return State_attacking_2(stop);
        case WeaponKind::Sickle: return State_attacking_3(stop);
        case WeaponKind::Hammer: return State_attacking_4(stop);
        case WeaponKind::Sunshard: return State_attacking_5(stop);
    }
    // A kind without a case gives back an empty task, so no shot is made.
    return {};
}

AttackObject& Player_AttackCont_000::GetAttackObject(bool _isMain) {
    // Sub objects have a pool of their own and hang under trans_attackObjectParent, apart from
    // what Make() supplies.
    return _isMain ? Make() : list_skill0sub_pool.Make(Skill().pf_attackObject_sub, *trans_attackObjectParent);
}

// Reuses a sleeping object of the current template, plain or evolved, and makes a new one only
// when none sleeps. The cast is unchecked, so this is just for weapons whose main template carries
// a Player_attackSkill_000. Callers must still call Initialize.
Player_attackSkill_000& Player_AttackCont_000::TakeTurned(float rotation) {
    AttackObject* asleep = pool.FirstAsleep(TemplateOf(isEvolve));
    auto& object = static_cast<Player_attackSkill_000&>(asleep ? Place(*asleep) : GetAttackObject(true));
    object.root->SetRotation(rotation);
    return object;
}

// The sound plays at the call, before the wait begins. Patterns await this after the last shot
// too, so a volley ends one interval after its final object.
Wait Player_AttackCont_000::AfterShot(CancelToken stop) const {
    SoundCont::Inst->PlaySE_SkillAttack(skillIndex);
    return Delay(Row().duration_objCreate, std::move(stop));
}

Task<> Player_AttackCont_000::State_attacking(CancelToken stop) {
    const Vec2 ahead = HeroDirection();
    for (int i = 0; i < Row().createCount; ++i) {
        // Looked up again for each shot, so later shots can turn to another enemy as the field
        // changes. With no enemy the shot goes where the hero was heading when the volley began.
        const Ref<Node> target = Manager().Get_NearestEnemyTrans();
        const Vec2 aim = target ? DirectionTo(*target) : ahead;
        TakeTurned(FacingRotation(aim)).Initialize(Values(aim));
        co_await AfterShot(stop);
    }
}

Task<> Player_AttackCont_000::State_attacking_1(CancelToken stop) {
    const Vec2 ahead = HeroDirection();
    // The search is centred on the bearing opposite to the hero's heading and reaches
    // searchAngleHalf_skill001 to either side. It runs once, so all rivets of the volley share one
    // aim.
    const Ref<Node> target =
        Manager().Get_RandomEnemyAreaIn_Skill001(BearingOf(ahead) + 180, static_cast<float>(searchAngleHalf_skill001));
    const Vec2 aim = target ? DirectionTo(*target) : ahead;
    for (int i = 0; i < Row().createCount; ++i) {
        Player_attackSkill_000& rivet = TakeTurned(FacingRotation(aim));
        // The callback holds this controller, which must still be alive when the rivet calls it.
        if (skill001_isBulletCure()) rivet.CureMethod_Set([this] { BulletCureCall(); });
        rivet.Initialize(Values(aim));
        co_await AfterShot(stop);
    }
    // A volley costs one round however many rivets it fires. The count drops before it is passed,
    // so 6 left shows as 5.
    Gauge().RestBulletCount_Mod(--counter_skill1, true);
}

Task<> Player_AttackCont_000::State_attacking_2(CancelToken stop) {
    const float ahead = AngleOf(HeroDirection());
    for (int i = 0; i < Row().createCount; ++i) {
        // Evolved shots scatter at random in whole steps of 5 degrees, at most 15 to either side.
        // Plain ones take fixed places in a fan, where a FanStep of 2 means 20 degrees off the
        // heading.
        const float offset = isEvolve ? static_cast<float>(Random::Range(-kScatterSteps, kScatterSteps)) * kScatterStep
                                      : FanStep(i) * kFanStep;
        const Vec2 direction = DirectionOf(ahead + offset);
        AttackValues values = Values(direction);
        values.lifeTime += skill002_addLifeTime();
        if (isEvolve) values.nockBackRate = 0;
        TakeTurned(HeadingRotation(direction)).Initialize(values);
        co_await AfterShot(stop);
    }
}

Task<> Player_AttackCont_000::State_attacking_3(CancelToken stop) {
    const Vec2 ahead = HeroDirection();
    for (int i = 0; i < Row().createCount + skill003_attackUnitAddCount(); ++i) {
        // Even shots go ahead of the hero and odd ones behind, with rotations half a turn apart: a
        // facing of 0 gives -90 and then 90.
        const float side = i % 2 == 0 ? 1 : -1;
        const float rotation = FacingRotation(ahead) - 90 * side;
        const Vec2 place = Position() + side * skill003_positionOffset * ahead;

        Player_attackSkill_000& slash = TakeTurned(rotation);
        if (isEvolve) slash.CureMethod_Set([this] { Skill003_HPCure(); });
        slash.root->SetPosition(place);
        // A third of the speed for a third of the life carries a slash about a ninth as far as a
        // wave.
        AttackValues values = Values(ahead * side / static_cast<float>(kSlashDivisor));
        values.lifeTime /= kSlashDivisor;
        slash.Initialize(values);

        // The wave starts at the slash's place and rotation, but keeps the full speed and life.
        if (skill003_isAddWave()) {
            AttackObject* asleep = list_skill0sub_pool.FirstAsleep(Skill().pf_attackObject_sub);
            AttackObject& wave = asleep ? *asleep : GetAttackObject(false);
            wave.root->SetRotation(rotation);
            wave.root->SetPosition(place);
            wave.Initialize(Values(ahead * side));
        }
        co_await AfterShot(stop);
    }
}

Task<> Player_AttackCont_000::State_attacking_4(CancelToken stop) {
    const Vec2 ahead = HeroDirection();
    // The swing is mirrored by the last sideways move. A value of 1 gives a sense of -1, so the
    // hammer starts 60 degrees above the heading's rotation and turns by -120 to end 60 below it.
    const float sense = Player_Manager::Inst->lastMoveDirection_x >= 1 ? -1 : 1;
    for (int i = 0; i < Row().createCount; ++i) {
        AttackObject& hammer = Take(Skill().pf_attackObject);
        Node& pivot = *hammer.root;
        pivot.SetLocalScale(pivot.LocalScale() * Vec2{sense, 1});
        pivot.SetRotation(HeadingRotation(ahead) - kSwingHalfArc * sense);
        // A turn still running on this node would add to the new one, so it is stopped before the
        // swing starts.
        KillTweens(pivot);
        TweenRotateBy(pivot, 2 * kSwingHalfArc * sense, kSwingSeconds);

        AttackValues values = Values(ahead);
        values.nockBackRate *= skill004_nockBackRate();
        hammer.Initialize(values);
        co_await AfterShot(stop);
    }
}

Task<> Player_AttackCont_000::State_attacking_5(CancelToken stop) {
    float angle = AngleOf(HeroDirection());
    ++skill005_counter;
    SoundCont::Inst->PlaySE_SkillAttack(skillIndex);
    co_await CastFans(angle);
    // Counting from 0, volleys one to three end here and the fourth goes on to spin.
    if (skill005_counter < kVolleysPerSpin) co_return;

    for (int quarter = 0; quarter < kSpinQuarters; ++quarter) {
        // The first fan was cast at the heading, so a heading of 90 continues with 0, -90 and
        // -180.
        angle -= 90;
        co_await Delay(Row().duration_objCreate, stop);
        co_await CastFans(angle);
        animSKill005_aroundSlash->SetTrigger(Player_attackSkill_000::kAttackClip);
        SoundCont::Inst->PlaySE_SkillAttack(skillIndex);
    }
    skill005_counter = 0;
}

// An evolved weapon casts a second fan over the same angles 100 ms later, which also lengthens
// each quarter of a spin by that much.
Task<> Player_AttackCont_000::CastFans(float baseAngle) {
    Skill5_AttackObject_Create(baseAngle, kFanStep, false);
    if (!isEvolve) co_return;
    co_await Delay(kSecondFanDelayMs);
    Skill5_AttackObject_Create(baseAngle, kFanStep, true);
}

// The whole fan appears at once, with no wait between objects. The flag goes into the values and
// marks the objects of the second fan.
void Player_AttackCont_000::Skill5_AttackObject_Create(float baseAngle, float deltaAngle, bool isEvolveObj) {
    for (int i = 0; i < Row().createCount; ++i) {
        const Vec2 direction = DirectionOf(baseAngle + FanStep(i) * deltaAngle);
        AttackValues values = Values(direction);
        values.isEvolve = isEvolveObj;
        TakeTurned(HeadingRotation(direction)).Initialize(values);
    }
}

}  // namespace duskrun
