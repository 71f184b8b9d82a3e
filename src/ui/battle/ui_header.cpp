/*
 * Writes the run's figures into the top bar as they are pushed in, and plays the gauge and
 * level-up effects. The fill and the colour of the gauge are driven by separate tweens, so each
 * can be restarted without stopping the other.
 */
#include "ui/battle/ui_header.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_pause.h"

namespace duskrun {

void UI_Header::OnStart() {
    if (!DEBUG_isGaugeMax) return;
    ExpGauge_Mod(1);
    tmp_level->SetText("50");
    LevelUpParticle_Play(true);
}

void UI_Header::ExpGauge_Mod(float fillRate) {
    // Ends a fill still under way, so that two tweens do not write the same gauge. The new one is
    // unscaled and runs even while time is stopped.
    gaugeMod.Kill();
    gaugeMod = TweenFillAmount(*Image_slider, Clamp01(fillRate), animationTime_gaugeUp).Unscaled();
    anim_expGauge->GetNode().SetActive(true);
    anim_expGauge->Play();
}

void UI_Header::Level_Mod(int level) { tmp_level->SetText(std::to_string(level)); }
void UI_Header::Coin_Mod(int count) { tmp_coin->SetText(std::to_string(count)); }
void UI_Header::KillCount_Mod(int count) { tmp_killCount->SetText(std::to_string(count)); }

void UI_Header::TimerModify(const std::string& minute, const std::string& second, bool limitSoon) {
    std::string text = minute + ":" + second;
    // Repeated calls with the same text end here, so the warning clip starts again only when the
    // shown time changes.
    if (text == tmp_timer->GetText()) return;
    tmp_timer->SetText(std::move(text));
    tmp_timer->color = limitSoon ? Color::Red() : Color::White();
    if (limitSoon) timerAnimation->Play("Timer");
}

void UI_Header::LevelUpParticle_Play(bool isPlay) {
    particle_effect->SetActive(isPlay);
    GaugeRainbow.Kill();
    // A killed rainbow leaves the gauge at whatever colour it had reached, so the normal one is
    // put back.
    Image_slider->color = color_ExpGauge_normal;
    if (!isPlay) return;
    GaugeRainbow = TweenValue(*this, 0.0f, 1.0f, 1, [this](float t) { Image_slider->color = levelUpGradient.At(t); });
    GaugeRainbow.SetEase(Ease::Linear).SetLoops(kLoopForever).Unscaled();
}

void UI_Header::ButtonCallBack_Pause() { UI_Manager::Inst->mUI_Pause->InitializeActivate(true); }

}  // namespace duskrun
