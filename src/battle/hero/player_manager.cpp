/*
 * Builds the hero's status as plain sums, then hands it to his parts, which apply their own rates
 * to it. Initialize fixes the order in which the parts start, and several of them read what an
 * earlier one has prepared. During play, pickups pass through here to gain their bonuses, and
 * death and revival switch the state, the figure and the movement together. OnUpdate picks the
 * animation from that state and the movement.
 */
#include "battle/hero/player_manager.h"

#include "battle/field/camera_manager.h"
#include "battle/helpers/skeleton_anim_handler.h"
#include "battle/hero/player_active_field_manager.h"
#include "battle/hero/player_effect.h"
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_item_manager.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_move.h"
#include "battle/hero/player_power_manager.h"
#include "battle/hero/player_sp_talent_manager.h"
#include "battle/hero/player_weapon_anim_manager.h"
#include "data/data_base.h"
#include "engine/physics/character_controller.h"
#include "engine/tween/node_tweens.h"
#include "persistence/save_loader.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr int kBaseHp = 100;
constexpr float kFallenDegrees = 90;
constexpr float kFallSeconds = 0.5f;
constexpr float kWalkingSqrSpeed = 0.1f;

// Zero leaves the sign alone, so he keeps facing the way he last moved.
void KeepSign(int& sign, float value) {
    if (value != 0) sign = value > 0 ? 1 : -1;
}

}  // namespace

// The order matters. Talents start before the status that reads them, and the status fills
// equipData for the attacks and the weapon animation. Power-ups load before Player_HP, which would
// otherwise read their rates as 0 and set too low a maximum. The shared pointer keeps the snapshot
// alive across the wait.
Task<> Player_Manager::Initialize(std::shared_ptr<const StagePlayingData> playingData) {
    mPlayer_SPTalentManager->Initialize();
    PlayerStatus_calcurate();
    co_await mPlayer_EquipRaritySkillManager->Initialize();
    mPlayer_ItemManager->Initialize(*this);
    mPlayer_LevelCont->Initialize(*this, playingData.get());
    mPlayer_Move->Initialize(*this);
    mPlayer_AttackManager->Initialize(equipData, playingData.get());
    mPlayer_PowerManager->Initialize(playingData.get());
    mPlayer_HP->Initialize(playingData.get());
    mPlayer_ActiveFieldManager->Initialize();
    mIDamagable = mPlayer_HP;
    currentState = playerState::alive;
    GameWatcher::Inst->event_gameOver.Add(this, &Player_Manager::GameOverCallBack);
    mPlayer_WeaponAnimManager->Initialize(equipData);
}

// Only status_hp is given a base here; the other sums are added to and must start at zero. Base
// 100, 30 from equipment and 20 from talents make 150.
void Player_Manager::PlayerStatus_calcurate() {
    status_hp = kBaseHp;
    AddEquipment();

    const TalentBonus talents = DataBase::Inst->mSO_TalentData.Get_TalentEnhanceData();
    status_attack += talents.attack;
    status_hp += talents.hp;
    status_reduceDamage += talents.reduceDamage;
    status_curePlus += talents.cure;

    using enum Player_SPTalentManager::SPtalentName;
    const Player_SPTalentManager& special = *mPlayer_SPTalentManager;
    statusSP_moveSpeed = special.Get_SPTalentValue(MoveSpeedUp);
    statusSP_cureUpRate = special.Get_SPTalentValue(CureUp);
    statusSP_antiDarkness = special.Get_SPTalentValue(DarknessDown);
    statusSP_cureAtLevelUp = special.Get_SPTalentValue(Cure20_AtLevelUp);
    statusSP_criticalRate = special.Get_SPTalentValue(CriticalUp);
    statusSP_criticalRate10 = special.Get_SPTalentValue(Damage1000);
    Log("[InGame / PlayerStatus] --- attack:{0} // hp:{1} // reduceDatame:{2} // curePlus:{3}", status_attack,
        status_hp, status_reduceDamage, status_curePlus);
}

// Copies the worn pieces, so equipData doesn't change with the save during the run.
void Player_Manager::AddEquipment() {
    equipData.clear();
    for (const auto& piece : SaveLoader::Inst->Player().S_EquipItemDatas) {
        if (piece->isEquiped) equipData.push_back(*piece);
    }
    if (std::ranges::count(equipData, kWeaponPart, &S_EquipItemData::part) == 0) {
        equipData.push_back({.itemId = 0, .part = kWeaponPart, .level = 1, .isEquiped = true});
    }

    for (const S_EquipItemData& piece : equipData) {
        const auto [kind, value] = DataBase::Inst->mSO_EquipItemParameter.GetEnhanceData(piece);
        if (kind == decltype(kind)::attack) {
            status_attack += value;
        } else if (kind == decltype(kind)::hp) {
            status_hp += value;
        } else {
            Log("EnhaneParameter - EnhancePart is not correct !! equipItemID:{0}", piece.itemId);
        }
    }
}

void Player_Manager::FillSnapshot(StagePlayingData& snapshot) const {
    mPlayer_LevelCont->FillSnapshot(snapshot);
    snapshot.playerHP = mPlayer_HP->Hp;
    snapshot.list_attackUnitSetting = mPlayer_AttackManager->StoredRecords();
    const auto& powerUps = mPlayer_PowerManager->list_powerUpElementData_Load;
    // Copies the stored part of each record without its pointer to the database row;
    // Player_PowerManager finds the row again by index on loading.
    snapshot.list_powerUpData.assign(powerUps.begin(), powerUps.end());
}

void Player_Manager::GetExp(float value) {
    const auto minuteFactor = static_cast<float>(GameWatcher::Inst->minuteCounter + 1);
    mPlayer_LevelCont->ExpGet(value * minuteFactor * (1 + mPlayer_ItemManager->Get_ExpUpRate()));
    mPlayer_Effect->EffectON_GetExp();
}

void Player_Manager::GetCoin(float value) {
    GameWatcher::Inst->GetCoinMod(value * (1 + mPlayer_ItemManager->Get_CoinUpRate()));
}

void Player_Manager::PlayerDeathCall(GameWatcher::GameOverReason reason) {
    // A second call, or one after play has stopped, does nothing, so a run can't be ended twice
    // from here.
    if (IsDead() || GameWatcher::Inst->IsPlayStopped()) return;
    currentState = playerState::dead;
    TweenRotation(*figure, kFallenDegrees, kFallSeconds);
    mPlayer_Effect->EffectON_Dead();
    CameraManager::Inst->ImpluseON_Damage();
    mPlayer_Move->MovableStateSet(false);
    GameWatcher::Inst->GameOverCall(reason);
}

// Reverses what death did to the state, the figure and the movement, then gives back a share of
// the maximum: 0.5 of 200 is 100 HP.
void Player_Manager::PlayerRevivalCall(float hpRate) {
    currentState = playerState::alive;
    TweenRotation(*figure, 0, kFallSeconds);
    mPlayer_Effect->EffectON_Revival();
    mPlayer_Move->MovableStateSet(true);
    mPlayer_HP->Revival_HpInitialize(hpRate);
}

void Player_Manager::GameOverCallBack() {
    mPlayer_Move->GameOver_MoveSpeed0();
    mPlayer_AttackManager->GameOver_AttackStop();
}

void Player_Manager::OnUpdate() {
    KeepSign(lastMoveDirection_x, mMoveController2D->CurrentDirection().x);
    KeepSign(lastMoveDirection_y, mMoveController2D->CurrentDirection().y);
    if (!skeletonAnimHandler) return;

    // The speed is compared squared: 0.3 gives 0.09 and stays idle, 0.4 gives 0.16 and walks.
    // Digging overrides both, and death overrides digging.
    AnimState state =
        SqrLength(mMoveController2D->CurrentMovement()) > kWalkingSqrSpeed ? AnimState::Move : AnimState::Idle;
    if (Digging) state = AnimState::Attack;
    skeletonAnimHandler->SetAnimation(IsDead() ? AnimState::Idle : state);
    // A dead hero keeps his last facing. Before the first sideways move the sign is 0, which
    // leaves the figure unflipped.
    if (!IsDead())
        skeletonAnimHandler->GetNode().SetLocalScale({lastMoveDirection_x > 0 ? -1 : 1, 1});  // drawn facing left
}

}  // namespace duskrun
