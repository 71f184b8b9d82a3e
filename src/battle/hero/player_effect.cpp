/*
 * Plays the hurt burst together with a short red flash, which swaps the model's material and puts
 * the normal one back after a delay.
 */
#include "battle/hero/player_effect.h"

#include "battle/creature_model.h"
#include "data/data_base.h"

namespace duskrun {
namespace {

constexpr int kHurtFlashMs = 90;

}  // namespace

void Player_Effect::EffectON_Damage() {
    particle_damage->Play();
    MaterialChage(SO_Ani_DamageColor::ColorType::Red, kHurtFlashMs);
}

Task<> Player_Effect::MaterialChage(SO_Ani_DamageColor::ColorType type, int duration) {
    if (!playerSprite) co_return;
    const SO_Ani_DamageColor& flashes = DataBase::Inst->mSO_Ani_DamageColor;
    playerSprite->Flash(*flashes.Get_DamageMaterial(type));
    // Unscaled, so the flash also ends while game time is stopped.
    co_await DelayUnscaled(duration);
    playerSprite->Flash(flashes.M_Normal);
}

}  // namespace duskrun
