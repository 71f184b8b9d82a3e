#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class Player_Manager;

/// How far the hero reaches for pickups, and how much more experience and coin they give him.
class Player_ItemManager : public Component {
public:
    /// Its scale is the reach.
    Ref<Node> trans_getItemArea;
    float getArea_Initial = 1;

    void Initialize(Player_Manager& manager);
    void LevelUp_ParaModifyCallBack();
    /// The daily challenge's rate.
    void Set_BuffUpRate_GetArea(float rate);
    float Get_ExpUpRate() const { return powerUpRate_exp; }
    float Get_CoinUpRate() const { return powerUpRate_coin; }

private:
    void ResizeArea();

    Ref<Player_Manager> mPlayer_Manager;
    float powerUpRate_exp = 0;
    float powerUpRate_coin = 0;
    float powerUpRate_getArea = 0;
    float buffUpRate_getArea = 0;
};

}  // namespace duskrun
