/*
 * Converts pitch ranges to and from percents, and draws pitches from the cosmetic random source,
 * either evenly or along a clamped normal curve.
 */
#include "framework/audio/random_pitch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random_source.h"

namespace duskrun {

std::pair<int, int> IRandomPitch::RandomPitchDisplay() const {
    // Rounding matters: 1.03f gives about 2.999997, which the cast alone would cut to 2.
    const auto percent = [](float pitch) { return static_cast<int>(std::nearbyint((pitch - 1) * 100)); };
    return {percent(RandomPitch.x), percent(RandomPitch.y)};
}

void IRandomPitch::SetRandomPitchDisplay(std::pair<int, int> percents) {
    // For example, (-4, 3) becomes (0.96, 1.03).
    RandomPitch = Vec2(percents.first, percents.second) / 100.0f + 1.0f;
}

float Pitches::Range::Pitch() const { return RandomSource::Cosmetic().Range(RandomPitch.x, RandomPitch.y); }

float Pitches::BoxMuller::Pitch() const {
    constexpr float kTwoPi = 6.2831855f;
    const float u1 =
        std::max(RandomSource::Cosmetic().Value(), std::numeric_limits<float>::min());  // 0 has no logarithm
    const float u2 = RandomSource::Cosmetic().Value();
    const float z = std::sqrt(-2 * std::log(u1)) * std::cos(kTwoPi * u2);
    // Draws above 1, about 16 % of them, give the highest pitch.
    return RandomPitch.x + (RandomPitch.y - RandomPitch.x) * std::clamp(z, 0.0f, 1.0f);
}

}  // namespace duskrun
