/*
 * Plays the battle's full-screen effects by tweening the alpha and scale of nodes that are built
 * elsewhere and must be set first. The rush banner, boss caution and iris keep their tweens, so a
 * new call can end the one still running. The darkness is different: it stays until switched off,
 * and on some fields its hole is moved to the hero every frame.
 */
#include "ui/battle/ui_around_effect_manager.h"

#include "battle/hero/player_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace duskrun {
namespace {

constexpr float kBlinkSeconds = 0.25f;
constexpr float kBlinkAlpha = 0.25f;
// With the default timings the throbs take 4 times 0.3, or 1.2 seconds, and the whole caution 1.8.
constexpr int kThrobs = 4;
// Nearly shut: a hole 1000 wide shrinks to a single unit.
constexpr float kClosedIris = 0.001f;

}  // namespace

void UI_AroundEffectManager::AroundEffect_RushStart() {
    // Stopped before the alpha is reset, or the old sequence would go on writing to the same
    // group.
    S_rushStart.Kill();
    CG_rushStart->alpha = 0;
    S_rushStart = Sequence(*this).Append(TweenFade(*CG_rushStart, 1, duration_feedInOut));
    // The blinks end on full alpha, so the sign is whole when the banner around it fades out.
    for (const float alpha : {kBlinkAlpha, 1.0f, kBlinkAlpha, 1.0f}) {
        S_rushStart.Append(TweenFade(*CG_rushStartCNT, alpha, kBlinkSeconds));
    }
    S_rushStart.Append(TweenFade(*CG_rushStart, 0, duration_feedInOut));
}

void UI_AroundEffectManager::AroundEffect_BossAppeard() {
    S_bossAppear.Kill();
    object_bossAppear->SetActive(true);
    // The title starts at three times its size and shrinks to 1 while the flash and signs fade in.
    // The closing step runs the same way backwards.
    trans_tmpCaution->SetLocalScale(scale_feedIn);
    CG_frashObject->alpha = CG_triangle->alpha = 0;

    S_bossAppear = Sequence(*this);
    // Append starts a new step and the two Joins run along with it, so alpha and scale finish
    // together.
    const auto fadeTo = [this](float alpha, float scale) {
        S_bossAppear.Append(TweenFade(*CG_frashObject, alpha, duration_feedInOut))
            .Join(TweenFade(*CG_triangle, alpha, duration_feedInOut))
            .Join(TweenScale(*trans_tmpCaution, scale, duration_feedInOut));
    };
    fadeTo(1, 1);
    for (int i = 0; i < kThrobs; ++i) {
        S_bossAppear.Append(TweenScale(*trans_tmpCaution, scale_vib, duration_vib))
            .Append(TweenScale(*trans_tmpCaution, 1, duration_vib));
    }
    fadeTo(0, scale_feedIn);
    S_bossAppear.OnComplete([this] { object_bossAppear->SetActive(false); });
}

void UI_AroundEffectManager::AroudEffect_BomFlash() {
    CG_bomFlash->GetNode().SetActive(true);
    Sequence(*this)
        .Append(TweenFade(*CG_bomFlash, 1, duration_bomFlash_feedInOut).SetEase(ease_bomFlash))
        .Append(TweenFade(*CG_bomFlash, 0, duration_bomFlash_feedInOut).SetEase(ease_bomFlash))
        .OnComplete([this] { CG_bomFlash->GetNode().SetActive(false); });
}

void UI_AroundEffectManager::EffectON_Darkness(bool isActivate) {
    CG_darkness->GetNode().SetActive(isActivate);
    if (!isActivate) return;
    CG_darkness->alpha = 0;
    TweenFade(*CG_darkness, 1, duration_darknessFeedIn);
    // The stat is read only here, so a later change shows at the next switching on. A value of 0.5
    // widens the hole by half.
    trans_darknessMask->SetLocalScale(1 + Player_Manager::Inst->statusSP_antiDarkness);
    // Only on these fields can the hero leave the middle of the screen.
    const ScrollType field = GameWatcher::Inst->mStageData->scrollType;
    darknessFollowPlayer = field == ScrollType::MoveOnlyY || field == ScrollType::InCollider;
}

void UI_AroundEffectManager::OnLateUpdate() {
    if (!darknessFollowPlayer) return;
    // Done in the late update, so that the hole follows where the hero stands after the frame's
    // updates.
    trans_darknessMask->SetPosition(Camera::Main()->WorldToScreen(Player_Manager::Inst->GetNode().Position()));
}

// Also called from OnCreate, so both nodes must be set by then.
void UI_AroundEffectManager::EffectOn_InitializeAnim_Actvate() {
    trans_clearArea->SetLocalScale(kClosedIris);
    obj_firstScreenInOut->SetActive(true);
}

Task<> UI_AroundEffectManager::EffectOn_InitializeAnim(bool isFeedIn) {
    // Brings an unfinished iris to its end value first, so two tweens never pull at the hole
    // together.
    iris_.Complete();
    if (isFeedIn) {
        trans_clearArea->SetLocalScale(scale_firstScaleIn_L);
        obj_firstScreenInOut->SetActive(true);
    }
    iris_ = TweenScale(*trans_clearArea, isFeedIn ? kClosedIris : scale_firstScaleIn_L, duration_firstFeedInOut);
    // Unscaled, so the iris moves even while the game's time is stopped.
    co_await iris_.SetEase(setEase_firstScaleIn).Unscaled();
    // After closing, the cover stays on to hide the scene. Only a finished opening removes it.
    if (!isFeedIn) obj_firstScreenInOut->SetActive(false);
}

}  // namespace duskrun
