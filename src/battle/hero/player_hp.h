#pragma once

#include "battle/damagable.h"
#include "engine/scene/node.h"

namespace duskrun {

class Player_Manager;
class Text;
class UI_PlayerHP;
struct StagePlayingData;

/// The hero's health: hits and the moment of safety after each, the last stand, barriers, regeneration and cures.
/// It also tells his equipment when he is hurt, healed, or crosses half of his HP.
class Player_HP : public Component, public IDamagable {
public:
    /// Any state but `Normal` ignores hits.
    enum class playerState { Normal, Invincible, SPInvincible, RaritySKillInvinvible };
    enum class HpState { None, HP50_over, HP50_under };

    Ref<Player_Manager> mPlayer_Manager;
    Ref<UI_PlayerHP> mUI_PlayerHP;

    float Hp_max = 0;
    float Hp = 0;
    float HpFillRate = 0;
    playerState currentPlayerState = playerState::Normal;
    int barrierCount = 0;

    /// These four are seconds.
    float cureSpan = 5;
    float duration_damagedInvincible = 0.25f;
    float duration_SPInvincible = 2;
    float duration_barrier = 0.25f;
    /// The daily challenge sets these two.
    float cureRate_daily = 0;
    float invincibleTimeRate = 1;

    /// Shows developers what each hit took, and the HP as a text.
    bool DEBUG_isDamageON = false;
    Ref<Text> debug_tmp_hp;

    void Initialize(const StagePlayingData* playingData);
    /// The maximum before power-ups.
    float Hp_initial() const;
    void LevelUp_ParaModifyCallBack();

    int Get_RestHP() const override { return static_cast<int>(Hp); }
    /// Always answers false: the hero's death goes through his hub.
    bool AttackDamage(int damage, SO_Ani_DamageColor::ColorType, float) override;
    void Cure(float cureValue, bool isGetItem) override;
    void AddDebuff(DebuffType, float) override {}

    void Cure_HPRate(float rate);
    void Cure_LevelUpCheck();
    void Revival_HpInitialize(float hpRate);
    void PlayerState_ToInvincible(playerState state, float seconds);
    void BarrierCountUp();

    void Set_CureRate_Daily(float rate) { cureRate_daily = rate; }
    void Set_InvincibleRate_Daily(float rate) { invincibleTimeRate = rate; }
    /// Called after each hit that takes HP.
    void Set_PlayerDamagedCallBack(std::function<void()> listener) { ev_playerDamaged.Add(std::move(listener)); }
    void DEBUG_HPMod(float value);

private:
    void OnUpdate() override;
    void SetHp(float hp);
    void Heal(float amount) { SetHp(std::min(Hp + amount, Hp_max)); }
    void TakeHit(int damage);
    void CheckHpState();
    void Regenerate();
    float InvincibleSeconds() const;
    void ShowNumber(float amount, bool isCure) const;

    float timer = 0;
    float timer_invincible = 0;
    float powerUpRate_MaxHP = 0;
    float powerUpRate_cureHP = 0;
    float powerUpRate_reduceDamage = 0;
    HpState currentHPState = HpState::None;
    Event<> ev_playerDamaged;
};

}  // namespace duskrun
