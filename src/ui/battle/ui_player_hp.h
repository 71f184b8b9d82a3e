#pragma once

#include "engine/anim/curve.h"
#include "engine/ui/image.h"

namespace duskrun {

/// The bar under the hero, which turns from green to red as it empties.
class UI_PlayerHP : public Component {
public:
    Ref<Image> HPGauge;
    Curve<Color> grad_hp{{0, Color::White()}};

    void HPGauge_Modify(float fillRate) {
        HPGauge->fillAmount = Clamp01(fillRate);
        HPGauge->color = grad_hp.At(fillRate);
    }
};

UI_PlayerHP& BuildPlayerHP(Node& node);

}  // namespace duskrun
