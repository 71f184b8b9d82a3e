#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace duskrun {

class CanvasGroup;

/// The battle's full-screen effects: the rush banner, the boss caution, the bomb's flash, the darkness around the hero,
/// and the iris that opens and closes the scene.
class UI_AroundEffectManager : public Component {
public:
    /// The rush banner, and the part of it that blinks.
    Ref<CanvasGroup> CG_rushStart, CG_rushStartCNT;
    Ref<Node> object_bossAppear, trans_tmpCaution;
    Ref<CanvasGroup> CG_frashObject, CG_triangle;
    float scale_feedIn = 3;
    float scale_vib = 1.1f;
    float duration_feedInOut = 0.3f;
    float duration_vib = 0.15f;

    Ref<CanvasGroup> CG_bomFlash;
    float duration_bomFlash_feedInOut = 0.18f;
    Ease ease_bomFlash = Ease::OutQuad;

    Ref<CanvasGroup> CG_darkness;
    /// The circle that stays visible.
    Ref<Node> trans_darknessMask;
    float duration_darknessFeedIn = 1;

    /// The iris, and its hole.
    Ref<Node> obj_firstScreenInOut, trans_clearArea;
    float duration_firstFeedInOut = 0.6f;
    float scale_firstScaleIn_L = 3;
    Ease setEase_firstScaleIn = Ease::InOutSine;

    void AroundEffect_RushStart();
    void AroundEffect_BossAppeard();
    void AroudEffect_BomFlash();
    void EffectON_Darkness(bool isActivate);
    /// True closes the iris, false opens it.
    Task<> EffectOn_InitializeAnim(bool isFeedIn);
    /// Covers the screen at once.
    void EffectOn_InitializeAnim_Actvate();

private:
    void OnCreate() override { EffectOn_InitializeAnim_Actvate(); }
    void OnLateUpdate() override;

    Sequence S_rushStart, S_bossAppear;
    Tween iris_;
    bool darknessFollowPlayer = false;
};

}  // namespace duskrun
