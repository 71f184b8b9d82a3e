/*
 * Builds tweens for UI components in two ways. Plain fields such as alpha, colour and fill amount
 * are handed over directly, while positions and sizes, which are reached through methods, go
 * through a getter and a setter.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace duskrun {

Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds) {
    return TweenField(group, group.alpha, toAlpha, seconds);
}

Tween TweenFade(Graphic& graphic, float toAlpha, float seconds) {
    return TweenField(graphic, graphic.color.a, toAlpha, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) { return TweenField(graphic, graphic.color, to, seconds); }

Tween TweenFillAmount(Image& image, float to, float seconds) {
    return TweenField(image, image.fillAmount, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& box, Vec2 to, float seconds) {
    // The lambda refers to the component itself and not to this function's parameter, so it stays
    // valid after the return for as long as the component lives.
    const auto set = [&box](Vec2 position) { box.At(position); };
    return TweenTo<Vec2>(box, [&box] { return box.AnchoredPosition(); }, set, to, seconds);
}

Tween TweenAnchoredX(RectTransform& box, float to, float seconds) {
    // The other coordinate is read afresh at each step, so a tween of x and one of y can run on
    // the same box together.
    const auto set = [&box](float x) { box.At(x, box.AnchoredPosition().y); };
    return TweenTo<float>(box, [&box] { return box.AnchoredPosition().x; }, set, to, seconds);
}

Tween TweenAnchoredY(RectTransform& box, float to, float seconds) {
    const auto set = [&box](float y) { box.At(box.AnchoredPosition().x, y); };
    return TweenTo<float>(box, [&box] { return box.AnchoredPosition().y; }, set, to, seconds);
}

Tween TweenSizeDelta(RectTransform& box, Vec2 to, float seconds) {
    const auto set = [&box](Vec2 sizeDelta) { box.SizeDelta(sizeDelta); };
    return TweenTo<Vec2>(box, [&box] { return box.SizeDelta(); }, set, to, seconds);
}

}  // namespace duskrun
