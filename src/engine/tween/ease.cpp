/*
 * Turns time into progress. Evaluate splits the enum value into a curve and a direction, and
 * mirrors the one "in" form of each curve to get its other two. The flash eases take their own
 * path, which folds time into a zigzag and shapes that with a plain ease.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/core/math.h"

namespace duskrun {
namespace {

/// `Ease` lists these in the same order, each as in, out and in-out.
enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    // Neighbouring parabolas meet at height 1: where t * kSpan is 2, one gives 0.25 + 0.75 and the
    // next 0.0625 + 0.9375.
    const auto arc = [t](float middle, float lowest) { return (t * kSpan - middle) * (t * kSpan - middle) + lowest; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Curve curve, float t, float overshoot, float period) {
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * kPi / 2);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        case Curve::Quint: return t * t * t * t * t;
        case Curve::Expo: return std::exp2(10 * (t - 1));
        case Curve::Circ: return 1 - std::sqrt(1 - t * t);
        case Curve::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (period > 0 ? period : 0.3f));
        case Curve::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Curve::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float EaseFlash(Ease ease, float t, float ways, float fading) {
    static constexpr std::array kShapes{Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
    const float travelled = t * std::max(std::round(ways), 1.0f);
    // With 2 ways, t = 0.75 has travelled 1.5, which is half of the way back: height 0.5.
    const float height = 1 - std::abs(std::fmod(travelled, 2.0f) - 1);
    // The last moment has full strength, or a fading of 1 would end an odd number of ways at 0.
    const float strength = t == 1 ? 1 : 1 - std::abs(fading) * (fading > 0 ? t : 1 - t);
    return strength * Evaluate(kShapes.at(static_cast<size_t>(ease) - static_cast<size_t>(Ease::Flash)), height);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    if (ease >= Ease::Flash) return EaseFlash(ease, Clamp01(t), overshoot, period);
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutCubic has index 7: 7 / 3 is 2, Cubic, and 7 % 3 is 1, out. At t = 0.5 it gives 1 - 0.125
    // = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float at) { return EaseIn(static_cast<Curve>(index / 3), at, overshoot, period); };
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace duskrun
