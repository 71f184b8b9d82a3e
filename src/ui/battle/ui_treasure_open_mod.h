#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class ClipPlayer;
class Text;

/// The chest that opens when the hero picks one up. What it holds is decided, and its skills are given, as it comes
/// in; a tap then counts up its coins and shows the skills.
class UI_TreasureOpenMod : public Component {
public:
    enum class State { Loading, Ready, Animating };

    Ref<ClipPlayer> anim, anim_coin;
    Ref<Text> tmp_getCoin;
    int duration_coinCountUp = 2000;
    /// The bonus on top of the base coins of a small, a medium and a large chest.
    float randomRate_min = 0.1f;
    float randomRate_max = 0.5f;
    std::array<int, 3> baseCoins{100, 200, 500};

    State currentState = State::Loading;
    size_t getTresureLevel = 0;
    int getCoin = 0;

    Task<> InitialzieActivate(bool isOneMoreTresure);
    Task<> OnClickCallBack_TreasureOpen();
    /// Credits the coins to the run, and hides the chest.
    void NotActivate();
};

}  // namespace duskrun
