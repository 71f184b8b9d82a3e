#pragma once

#include "engine/tween/tween.h"

namespace duskrun {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of the UI. The component is their target.

Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds);
/// Changes the colour's alpha alone.
Tween TweenFade(Graphic& graphic, float toAlpha, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFillAmount(Image& image, float to, float seconds);

Tween TweenAnchoredPosition(RectTransform& box, Vec2 to, float seconds);
Tween TweenAnchoredX(RectTransform& box, float to, float seconds);
Tween TweenAnchoredY(RectTransform& box, float to, float seconds);
Tween TweenSizeDelta(RectTransform& box, Vec2 to, float seconds);

}  // namespace duskrun
