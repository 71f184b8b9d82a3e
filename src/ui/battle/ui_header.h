#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class ClipPlayer;
class Image;
class Text;

/// The bar across the top of the battle: experience, level, the floor's timer, coins, kills and the pause button.
class UI_Header : public Component {
public:
    /// The fill of the experience gauge.
    Ref<Image> Image_slider;
    Ref<Text> tmp_level, tmp_timer, tmp_coin, tmp_killCount;
    Ref<ClipPlayer> timerAnimation, anim_expGauge;
    Ref<Node> particle_effect;
    float animationTime_gaugeUp = 0.2f;
    Color color_ExpGauge_normal;
    /// The colours that the gauge runs through each second of a level-up.
    Curve<Color> levelUpGradient{{0, Color::White()}};
    bool DEBUG_isGaugeMax = false;

    void ExpGauge_Mod(float fillRate);
    void Level_Mod(int level);
    void Coin_Mod(int count);
    void KillCount_Mod(int count);
    void TimerModify(const std::string& minute, const std::string& second, bool limitSoon);
    void LevelUpParticle_Play(bool isPlay);
    void ButtonCallBack_Pause();

private:
    void OnStart() override;

    Tween gaugeMod, GaugeRainbow;
};

}  // namespace duskrun
