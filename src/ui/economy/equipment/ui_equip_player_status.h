#pragma once

#include "data/equipment_tables.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class Text;

/// The hero's attack or HP. It counts to each new value, while the difference floats up from it.
class UI_EquipPlayerStatus : public Component {
public:
    EnhanceType type = EnhanceType::attack;
    Ref<Text> tmp_status, tmp_delta;
    Vec2 deltaText_initialPosition{0, 0};
    float animationTime_total = 1;
    /// The height that the difference rises to.
    float moveY = 100;
    /// The value that it has finished counting to.
    int parameterNow = 0;

    void PlayerPara_Mod(int attack, int hp);

private:
    void ShowDelta(int delta);

    Tween counting_;
    Tween floating_;
};

}  // namespace duskrun
