/*
 * Combines the base speed with the power-up, equipment and daily rates, and gives the result to
 * both the character controller and the input manager, which have to agree.
 */
#include "battle/hero/player_move.h"

#include "battle/field/input_manager.h"
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "engine/physics/character_controller.h"

namespace duskrun {
namespace {

constexpr float kMarkerDegreesPerRadian = 57.32484f;

}  // namespace

void Player_Move::Initialize(Player_Manager& manager) {
    mPlayer_Manager = manager;
    manager.mPlayer_PowerManager->event_PowerLevelUp.Add(this, &Player_Move::LevelUp_ParaModifyCallBack);
    isMovable = true;
}

void Player_Move::LevelUp_ParaModifyCallBack() {
    powerUpRate_moveSpeed = mPlayer_Manager->mPlayer_PowerManager->Get_PowerUpParameter(PowerUpType::moveSpeedUp);
    ApplySpeed();
}

// Does nothing until Initialize has set mPlayer_Manager, which happens after the equipment skills
// have started.
void Player_Move::RaritySkillParaMod_MoveSpeed() {
    if (mPlayer_Manager) LevelUp_ParaModifyCallBack();
}

void Player_Move::MovableStateSet(bool isMoveOk) {
    isMovable = isMoveOk;
    ApplySpeed();
}

// Power-up and equipment rates add up, and the daily rate multiplies: 5 * (1 + 0.2 + 0.1) * 1.1 =
// 7.15.
void Player_Move::ApplySpeed() {
    if (!isMovable || GameWatcher::Inst->IsPlayStopped()) return SetSpeed(0);
    const float moveUpRate = mPlayer_Manager->mPlayer_EquipRaritySkillManager->moveUpRate;
    SetSpeed((1 + speedRate_dailyChallenge) * (moveSpeed_initial * (1 + powerUpRate_moveSpeed + moveUpRate)));
}

void Player_Move::SetSpeed(float speed) {
    Player_Manager::Inst->mMoveController2D->walkSpeed = speed;
    InputManager::Inst->MoveSpeed_Set(speed);
}

// With x first, the angle is measured from straight up: (0, 1) gives 0 and (1, 0) about -90.
void Player_Move::MoveVector_Mod(float x, float y) {
    if (isMovable) trans_moveVectorObject->SetRotation(-std::atan2(x, y) * kMarkerDegreesPerRadian);
}

}  // namespace duskrun
