/*
 * Drives the gauge under the hero in its two forms, a bar that fills over a cool-down and a row of
 * bullets. Both timed fills go through Fill, which raises isReloadTime, and the tween's completion
 * clears it again.
 */
#include "ui/battle/ui_player_attack_gauge.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace duskrun {
namespace {

constexpr int kMagazineWeapon = 1;

}  // namespace

void UI_PlayerAttackGauge::Initialize(int skillIndex) {
    object_restBullete->SetActive(skillIndex == kMagazineWeapon);
    object_coolTimeGauge->SetActive(skillIndex != kMagazineWeapon);
    GetNode().SetActive(isShowAttackUI);
}

Tween UI_PlayerAttackGauge::Fill(float durationMs) {
    isReloadTime = true;
    image_coolTimeGauge->fillAmount = 0;
    return TweenFillAmount(*image_coolTimeGauge, 1, durationMs / 1000);
}

void UI_PlayerAttackGauge::CoolTimeGauge_Start(float durationMs) {
    Fill(durationMs).OnComplete([this] { isReloadTime = false; });
}

void UI_PlayerAttackGauge::CoolTimeGauge_Start_FromBulleteUI(float durationMs) {
    object_coolTimeGauge->SetActive(true);
    Fill(durationMs).OnComplete([this] {
        isReloadTime = false;
        object_coolTimeGauge->SetActive(false);
    });
}

void UI_PlayerAttackGauge::BulletCount_Set(int maxCount) { localCounter_max = localCounter = maxCount; }

void UI_PlayerAttackGauge::RestBulletCount_Mod(int restCount, bool) {
    // A count that arrives during a reload is dropped, not kept for later.
    if (isReloadTime || restCount == localCounter) return;
    // One bullet is switched per call: going from 5 to 4 turns index 4 off, and from 4 to 5 turns
    // the same index on.
    image_restBullete.at(static_cast<size_t>(std::min(restCount, localCounter)))->SetEnabled(restCount > localCounter);
    localCounter = restCount;
}

void UI_PlayerAttackGauge::RestBulletCount_AllCure() {
    for (const auto& bullet : image_restBullete) bullet->SetEnabled(true);
    localCounter = localCounter_max;
}

}  // namespace duskrun
