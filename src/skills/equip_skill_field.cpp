/*
 * Runs one zone through its life. Initialize or Initialize_Exp arms it through Begin, the trigger
 * callbacks hit or slow what enters and keep list_areaIn up to date, OnUpdate repeats the damage,
 * and ObjectEndToSleep frees the zone for reuse. While isReusable is set the timers stand still,
 * so Begin has to run first.
 */
#include "skills/equip_skill_field.h"

#include "battle/tags.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace duskrun {

void Player_EquipSkill_Field::Initialize(int hitDamage, int milliseconds) {
    Begin(Type::field, hitDamage, milliseconds);
    if (particle_field) particle_field->Play();
}

void Player_EquipSkill_Field::Initialize_Exp(int hitDamage, int milliseconds) {
    Begin(Type::explosion, hitDamage, milliseconds);
    if (RB) RB->SetType(BodyType::Kinematic);
    if (animCont) animCont->SetTrigger(str_explode);
}

void Player_EquipSkill_Field::Begin(Type type, int hitDamage, int milliseconds) {
    thisType = type;
    isReusable = false;
    damage = hitDamage;
    // The sentinel is kept as it is: -1 / 1000 would no longer equal kEndless, and the zone would
    // end on its first update. The cast keeps fractions, so 500 becomes 0.5 and not 0.
    lifeTime = milliseconds == kEndless ? kEndless : static_cast<float>(milliseconds) / 1000;
    timer = lifeTimer = 0;
    list_areaIn.Clear();
    GetNode().SetActive(true);
    col->SetEnabled(true);
}

void Player_EquipSkill_Field::ObjectEndToSleep(Type) {
    if (thisType == Type::explosion) {
        // It stays active while the blast plays out.
        col->SetEnabled(false);
        if (RB) RB->SetType(BodyType::Static);
    } else if (thisType == Type::field) {
        if (particle_field) particle_field->Stop();
        GetNode().SetActive(false);
    }
    // A blast stays active after this, so the flag is what keeps OnUpdate from ending it again
    // each frame.
    isReusable = true;
}

void Player_EquipSkill_Field::OnUpdate() {
    if (isReusable || lifeTime == kEndless) return;
    timer += Time::Delta();
    lifeTimer += Time::Delta();
    if (timer >= duration_attack) {
        Attack();
        timer = 0;
    }
    if (lifeTimer >= lifeTime) ObjectEndToSleep(thisType);
}

void Player_EquipSkill_Field::Attack() {
    if (damage == 0) return;
    list_areaIn.ForEach([this](IDamagable& target) { target.AttackDamage(damage, colorType, nockBackRate); });
}

void Player_EquipSkill_Field::OnTriggerEnter(Collider& other) {
    const Ref<IDamagable> target = other.GetComponent<IDamagable>();
    if (!target || other.GetNode().HasTag(tags::kPlayer)) return;
    // The timer belongs to the zone, not to the target: one that enters at 0.9 s is hit now and
    // again about 0.1 s later.
    list_areaIn.Add(*target);
    if (damage != 0) target->AttackDamage(damage, colorType, nockBackRate);
    if (_type == IDamagable::DebuffType::SpeedDown) target->AddDebuff(_type, speedDownRate);
}

void Player_EquipSkill_Field::OnTriggerExit(Collider& other) {
    const Ref<IDamagable> target = other.GetComponent<IDamagable>();
    if (!target || other.GetNode().HasTag(tags::kPlayer)) return;
    if (_type == IDamagable::DebuffType::SpeedDown) target->AddDebuff(_type, IDamagable::kLiftDebuff);
    list_areaIn.Remove(target);
}

}  // namespace duskrun
