/*
 * Drives the shared boss bar and the arrow that warns of a charge. Initialize adds a boss and
 * shows the bar, Mod moves it for the followed boss and passes it on to the next in the list at
 * zero, and NotActivate clears the list and fades the bar out.
 */
#include "ui/battle/ui_boss_hp.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace duskrun {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void UI_BossHP::ShowName(int bossID) { tmp_bossName->SetTerm(fmt::format("550_BossName/BossName/{}", bossID)); }

void UI_BossHP::BossHPGauge_Initialize(int bossID) {
    // The first boss claims the bar, and 0 means that it is free, so a boss's ID must not be 0.
    if (selectBossID == 0) selectBossID = bossID;
    list_bossIDs.push_back(bossID);
    ShowName(bossID);
    CG_bossHP->GetNode().SetActive(true);
    TweenFade(*CG_bossHP, 1, kFadeSeconds);
    // Emptied first so that the bar visibly fills up as the boss appears.
    slider_bossHP->fillAmount = 0;
    TweenFillAmount(*slider_bossHP, animationTime_firstGaugeUp, animationTime_gaugeUp);
}

void UI_BossHP::BossHPGauge_Mod(int bossID, float fillRate) {
    if (bossID != selectBossID) return;
    TweenFillAmount(*slider_bossHP, Clamp01(fillRate), animationTime_gaugeUp).Unscaled();
    if (fillRate > 0) return;
    if (const auto fallen = std::ranges::find(list_bossIDs, bossID); fallen != list_bossIDs.end())
        list_bossIDs.erase(fallen);
    if (list_bossIDs.empty()) return;
    selectBossID = list_bossIDs.front();
    ShowName(selectBossID);
}

void UI_BossHP::BossHPGauge_NotActivate() {
    list_bossIDs.clear();
    selectBossID = 0;
    // The node is switched off only after the fade, or the bar would vanish at once.
    TweenFade(*CG_bossHP, 0, kFadeSeconds).OnComplete([this] { CG_bossHP->GetNode().SetActive(false); });
}

void UI_BossHP::AttackGaugeActivate(bool isActivate, Vec2 position) {
    obejct_attackReadyGauge->SetActive(isActivate);
    image_fillGauge->fillAmount = 0;
    if (isActivate) obejct_attackReadyGauge->SetPosition(position);
}

void UI_BossHP::AttackGaugeMod(float fillRate, float angle) {
    image_fillGauge->fillAmount = Clamp01(fillRate);
    obejct_attackReadyGauge->SetLocalRotation(angle);
}

}  // namespace duskrun
