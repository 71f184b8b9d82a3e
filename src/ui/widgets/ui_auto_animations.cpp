/*
 * Small components that act by themselves: two play a tween when enabled, and one sets its anchors
 * at the start. Both animations first reset the values they animate, so that showings begin alike;
 * with isAnimation off they leave the node untouched.
 */
#include "ui/widgets/ui_auto_animations.h"

#include "engine/platform/screen.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace duskrun {

void UI_Anim_AutoScaleIn::OnEnable() {
    if (!isAnimation) return;
    GetNode().SetLocalScale(scale_Initial);
    TweenScale(GetNode(), scale_end, duration_anim).SetEase(isSetEase ? EaseType : Ease::OutQuad).Unscaled();
}

void UI_Anim_AutoScaleInAndMove::OnEnable() {
    if (!isAnimation) return;
    Node& self = GetNode();
    // Stopped first, as a sequence still running from the last showing would write over the values
    // reset below.
    anim.Kill();
    self.SetLocalScale(scale_Initial);
    self.SetLocalPosition(initialPosition);
    CG->alpha = 0;
    // The move, the scaling and the fade-in start together, and the fade-out follows them. With
    // the default times that is 1 + 0.2 = 1.2 s in all.
    anim = Sequence(*this)
               .Append(TweenLocalMoveBy(self, moveValue, duration_total).SetEase(EaseType_move))
               .Join(TweenScale(self, scale_end, duration_scalechange).SetEase(EaseType_scale))
               .Join(TweenFade(*CG, 1, duration_scalechange))
               .Append(TweenFade(*CG, 0, duration_scalechange))
               .OnComplete([this] {
                   if (isNotActivate) GetNode().SetActive(false);
               });
}

void UI_SafeAreaSetting::OnStart() {
    // Fractions of the screen: with a height of 2400 and a safe top at 2280, max.y is 0.95.
    const Vec2 min = Screen::SafeArea().min / Screen::Size(), max = Screen::SafeArea().max / Screen::Size();
    GetComponent<RectTransform>()->Anchors({left ? min.x : 0, bottom ? min.y : 0},
                                           {right ? max.x : 1, top ? max.y : 1});
}

}  // namespace duskrun
