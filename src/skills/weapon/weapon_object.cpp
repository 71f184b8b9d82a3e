#include "skills/weapon/weapon_object.h"

#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/tween/node_tweens.h"
#include "skills/hit_sparks.h"

namespace duskrun {
namespace {

/// This index selects the hit sound that all weapons share.
constexpr int kCommonHitSound = 1;
constexpr float kShardStartSize = 0.2f;
constexpr Color kStoneSparks = Color::Hex(0xA79DB8);

}  // namespace

Player_attackSkill_000::Player_attackSkill_000() { hitSound = kCommonHitSound; }

Task<> Player_attackSkill_000::Live(CancelToken life) {
    isCured = false;
    if (anim_skill) anim_skill->SetTrigger(kAttackClip);
    if (Kind() == WeaponKind::Sunshard) {
        const Vec2 initialScale = GetNode().LocalScale();
        GetNode().SetLocalScale(kShardStartSize * initialScale);
        Own(TweenScale(GetNode(), initialScale, LifeSeconds()));
    }
    co_await Delay(lifeTime, life).OrCancelled();
}

void Player_attackSkill_000::Hide() { EndSet(); }

void Player_attackSkill_000::EndSet() {
    // A slash or a swing stays for its clip to hide it.
    if (!anim_skill) AttackObject::Hide();
}

void Player_attackSkill_000::OnRock(Collider&) {
    HitSparks::At(col->Bounds().Center(), kStoneSparks);
    // At once, also for a slash or a swing: what it meets later in the same step is spared.
    ObjectEndToSleep();
}

void Player_attackSkill_000::OnTarget(IDamagable& target, Collider&) {
    const bool killed = Hit(target);
    if (!Pierces()) ObjectEndToSleep();

    const bool cures = Kind() == WeaponKind::RivetGun ? killed : Kind() == WeaponKind::Sickle && !isSubObject;
    if (!cures || isCured) return;
    isCured = true;
    if (cureMethod) cureMethod();
}

bool Player_attackSkill_000::Pierces() const {
    switch (Kind()) {
        case WeaponKind::Pick:
        case WeaponKind::RivetGun: return isEvolve;
        case WeaponKind::Blaster: return false;
        default: return true;
    }
}

}  // namespace duskrun
