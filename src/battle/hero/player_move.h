#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class Player_Manager;

/// Works out how fast the hero walks, and turns the marker that shows which way the stick points.
class Player_Move : public Component {
public:
    Ref<Node> trans_moveVectorObject;
    float moveSpeed_initial = 5;
    float speedRate_dailyChallenge = 0;
    /// False while he is dead.
    bool isMovable = true;

    /// The first speed comes with the power-up event at the start of play.
    void Initialize(Player_Manager& manager);
    void LevelUp_ParaModifyCallBack();
    void RaritySkillParaMod_MoveSpeed();
    void MovableStateSet(bool isMoveOk);
    /// Stops him for the rest of the floor.
    void GameOver_MoveSpeed0() { SetSpeed(0); }
    void Set_DailyChallenge_SpeedRate(float rate) { speedRate_dailyChallenge = rate; }
    void MoveVector_Mod(float x, float y);

private:
    void ApplySpeed();
    void SetSpeed(float speed);

    Ref<Player_Manager> mPlayer_Manager;
    float powerUpRate_moveSpeed = 0;
};

}  // namespace duskrun
