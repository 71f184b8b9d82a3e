/*
 * Shows the hero's attack or HP, as type chooses, counting from the old value to the new while the
 * signed change floats by.
 */
#include "ui/economy/equipment/ui_equip_player_status.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/theme/palette.h"

namespace duskrun {

void UI_EquipPlayerStatus::PlayerPara_Mod(int attack, int hp) {
    const int value = type == EnhanceType::attack ? attack : hp;
    const auto write = [this](int shown) { tmp_status->SetText(std::to_string(shown)); };
    counting_.Kill();
    // A count just killed may have left a number halfway, which this write replaces.
    if (value == parameterNow) return write(value);

    counting_ = TweenValue(*this, parameterNow, value, animationTime_total, write).OnComplete([this, value] {
        parameterNow = value;
    });
    ShowDelta(value - parameterNow);
}

void UI_EquipPlayerStatus::ShowDelta(int delta) {
    // A quarter each goes to fading in and out: with a total of 2 seconds the label is clear after
    // 0.5 and starts to fade at 1.5.
    const float fade = animationTime_total / 4;
    floating_.Kill();
    tmp_delta->SetText(fmt::format("{:+}", delta));
    tmp_delta->color = (delta > 0 ? theme::kGood : theme::kDanger).WithAlpha(0);
    tmp_delta->GetNode().SetLocalPosition(deltaText_initialPosition);
    floating_ = Sequence(GetNode())
                    .Append(TweenLocalY(tmp_delta->GetNode(), moveY, animationTime_total))
                    .Join(TweenFade(*tmp_delta, 1, fade))
                    .Insert(animationTime_total - fade, TweenFade(*tmp_delta, 0, fade));
}

}  // namespace duskrun
