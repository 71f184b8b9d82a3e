/*
 * Plays a cut-in on unscaled time, then sets the time scale to 1 and raises the listed skills. The
 * picture's sequence is started and left to run beside the task, which is paced by two waits of
 * half duration_zoom each.
 */
#include "battle/hero/player_special.h"

#include "battle/field/camera_manager.h"
#include "battle/hero/player_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr float kHiddenScale = 2;
constexpr float kCutSeconds = 0.15f;
constexpr float kHoldSeconds = 1;

}  // namespace

Task<> Player_Special::PlayerSpecial_Start() {
    const Ref<Node> picture = CG_levelUp->GetNode();
    CG_levelUp->alpha = 0;
    picture->SetLocalScale(kHiddenScale);
    CameraManager::Inst->PlayerCamera_Zoom(changeTime_zoom, duration_zoom, FOV_zoom);
    co_await DelaySecondsUnscaled(duration_zoom / 2);

    // With duration_zoom at 1.5 the skills rise about 0.75 s after this starts. The sequence lasts
    // 0.15 + 1 + 0.15 = 1.3 s, so the picture is still up then.
    Sequence(*this)
        .Append(TweenFade(*CG_levelUp, 1, kCutSeconds))
        .Join(TweenScale(*picture, 1, kCutSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(TweenFade(*CG_levelUp, 0, kCutSeconds))
        .Join(TweenScale(*picture, kHiddenScale, kCutSeconds))
        .SetEase(Ease::InSine)
        .Unscaled();
    particle_powerUp->Play();
    CameraManager::Inst->ImpluseON_Damage();
    co_await DelaySecondsUnscaled(duration_zoom / 2);

    Time::SetScale(1);
    SkillLevelUp();
}

void Player_Special::SkillLevelUp() {
    Player_Manager::Inst->mPlayer_AttackManager->DUBUG_SuperLevelUp(superLevelupSkillIndex, skillLevel);
}

}  // namespace duskrun
