/*
 * Shapes uniform draws into points, directions and colours, and lets a private stream stand in for
 * the shared one by swapping states.
 */
#include "framework/random.h"

#include <limits>
#include <utility>

namespace duskrun {

int Random::roughInt() { return Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

Vec2 Random::insideUnitCircle() {
    const Vec2 direction = DirectionOf(rotation());
    // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, whose disc is
    // a quarter of the whole.
    return direction * std::sqrt(value());
}

glm::vec3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return {DirectionOf(rotation()) * std::sqrt(1 - z * z), z};
}

glm::vec3 Random::insideUnitSphere() {
    const glm::vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    const float hue = Range(hueMin, hueMax);
    const float saturation = Range(saturationMin, saturationMax);
    const float brightness = Range(valueMin, valueMax);
    const auto channel = [&](float sixthsAhead) {
        const float sector = std::fmod(sixthsAhead + hue * 6, 6.0f);
        // At hue 0 the sectors are 5, 3 and 1, which gives full brightness to red and the lowest
        // level to green and blue.
        return brightness * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), Range(alphaMin, alphaMax)};
}

void QXRandom::SetSeed(int value) {
    // The scope must open first, or InitState would reseed the shared stream.
    const Scope scope = Begin();
    seed_ = value;
    Random::InitState(value);
}

QXRandom::Scope QXRandom::Begin() {
    prevState_ = std::exchange(Random::state(), currState_);
    return Scope(*this);
}

// Keeps the advanced private state, so the next scope continues where this one stopped.
void QXRandom::End() { currState_ = std::exchange(Random::state(), prevState_); }

}  // namespace duskrun
