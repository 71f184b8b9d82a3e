#pragma once

#include <memory>
#include <vector>

#include "battle/damagable.h"
#include "battle/run/game_watcher.h"
#include "persistence/records/inventory_records.h"

namespace duskrun {

class CharacterController;
class Player_ActiveFieldManager;
class Player_AttackManager;
class Player_Effect;
class Player_EquipRaritySkillManager;
class Player_HP;
class Player_ItemManager;
class Player_LevelCont;
class Player_Move;
class Player_PowerManager;
class Player_SPTalentManager;
class Player_WeaponAnimManager;
class SkeletonAnimHandler;
class UI_PlayerAttackGauge;

/// The equipment slot of weapons.
inline constexpr int kWeaponPart = 0;

/// The hub of the hero. It works out his status from his equipment and talents, starts his parts in their order, takes
/// in experience and coins, and lets him die and rise again. He is rebuilt on every floor, from the run snapshot.
class Player_Manager : public SingletonComponent<Player_Manager> {
public:
    enum class playerState { alive, dead };

    Ref<Player_AttackManager> mPlayer_AttackManager;
    Ref<Player_PowerManager> mPlayer_PowerManager;
    Ref<Player_ItemManager> mPlayer_ItemManager;
    Ref<Player_HP> mPlayer_HP;
    Ref<Player_LevelCont> mPlayer_LevelCont;
    Ref<CharacterController> mMoveController2D;
    Ref<Player_Move> mPlayer_Move;
    Ref<Player_Effect> mPlayer_Effect;
    Ref<Player_SPTalentManager> mPlayer_SPTalentManager;
    Ref<Player_EquipRaritySkillManager> mPlayer_EquipRaritySkillManager;
    Ref<Player_ActiveFieldManager> mPlayer_ActiveFieldManager;
    Ref<Player_WeaponAnimManager> mPlayer_WeaponAnimManager;
    Ref<UI_PlayerAttackGauge> mUI_PlayerAttackGauge;
    Ref<SkeletonAnimHandler> skeletonAnimHandler;
    /// What falls over when he dies. His own node stays upright, since his attacks and gauges hang on it.
    Ref<Node> figure;

    /// Absent until he is initialised.
    Ref<IDamagable> mIDamagable;
    bool Digging = false;
    playerState currentState = playerState::alive;
    /// -1 or 1; 0 until he first moves along that axis.
    int lastMoveDirection_x = 0;
    int lastMoveDirection_y = 0;

    /// The pieces worn in this run. There is always a weapon among them.
    std::vector<S_EquipItemData> equipData;
    int status_attack = 0;
    int status_hp = 0;
    int status_reduceDamage = 0;
    int status_curePlus = 0;
    float statusSP_moveSpeed = 0;
    float statusSP_cureUpRate = 0;
    float statusSP_antiDarkness = 0;
    float statusSP_cureAtLevelUp = 0;
    float statusSP_criticalRate = 0;
    float statusSP_criticalRate10 = 0;
    /// The daily challenge's buffs.
    float status_buff_attack = 0;
    float status_buff_cooltime = 0;

    /// With the run snapshot, or with null for a new run.
    Task<> Initialize(std::shared_ptr<const StagePlayingData> playingData);
    void PlayerStatus_calcurate();
    /// Writes his level, experience, HP, skills and power-ups.
    void FillSnapshot(StagePlayingData& snapshot) const;

    void GetExp(float value);
    void GetCoin(float value);

    bool IsDead() const { return currentState == playerState::dead; }
    void PlayerDeathCall(GameWatcher::GameOverReason reason);
    void PlayerRevivalCall(float hpRate);
    void GameOverCallBack();

    int GetPlayerForward_x() const { return lastMoveDirection_x; }
    int GetPlayerForward_y() const { return lastMoveDirection_y; }

private:
    void OnSingletonAwake() override {}
    void OnUpdate() override;
    void AddEquipment();
};

}  // namespace duskrun
