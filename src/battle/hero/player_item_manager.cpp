/*
 * Rereads the experience, coin and reach rates whenever a power-up level rises, and rescales the
 * pickup area when either its power-up or its buff changes.
 */
#include "battle/hero/player_item_manager.h"

#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"

namespace duskrun {

void Player_ItemManager::Initialize(Player_Manager& manager) {
    mPlayer_Manager = manager;
    manager.mPlayer_PowerManager->event_PowerLevelUp.Add(this, &Player_ItemManager::LevelUp_ParaModifyCallBack);
}

void Player_ItemManager::LevelUp_ParaModifyCallBack() {
    const Player_PowerManager& powers = *mPlayer_Manager->mPlayer_PowerManager;
    powerUpRate_exp = powers.Get_PowerUpParameter(PowerUpType::ExpUp);
    powerUpRate_coin = powers.Get_PowerUpParameter(PowerUpType::CoinUp);
    powerUpRate_getArea = powers.Get_PowerUpParameter(PowerUpType::itemGetAreaUp);
    ResizeArea();
}

void Player_ItemManager::Set_BuffUpRate_GetArea(float rate) {
    buffUpRate_getArea = rate;
    ResizeArea();
}

void Player_ItemManager::ResizeArea() {
    trans_getItemArea->SetLocalScale((getArea_Initial + powerUpRate_getArea) * (1 + buffUpRate_getArea));
}

}  // namespace duskrun
