#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/world.h"

namespace duskrun {

/// Plays the world for a while at 60 frames a second, and answers what came out of the loopback device.
inline std::vector<float> Record(AudioDevice& device, float seconds) {
    std::vector<float> heard;
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
        World::Current().Step();
        const std::vector<float> piece = device.Listen(1.0f / 60);
        heard.insert(heard.end(), piece.begin(), piece.end());
    }
    return heard;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline float Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// A clip's own samples, on the scale of a recording.
inline std::vector<float> SamplesOf(AudioClip clip) {
    std::vector<float> samples;
    for (const auto sample : clip.Decode()) samples.push_back(static_cast<float>(sample) / 32768);
    return samples;
}

/// How loudly a recording holds the clip from `fromSeconds` on: 1 is as it is, 0 is not at all.
inline float ShareOf(std::span<const float> heard, std::span<const float> clip, float fromSeconds) {
    const auto first = static_cast<std::size_t>(std::lround(fromSeconds * AudioClip::kSampleRate)) * 2;
    constexpr std::size_t kLimiterDelay = 2 * (AudioClip::kSampleRate / 1000);  // it looks a millisecond ahead
    double common = 0, own = 0;
    for (std::size_t i = kLimiterDelay; i < heard.size(); ++i) {
        const float sample = clip[(first + i - kLimiterDelay) % clip.size()];
        common += heard[i] * sample;
        own += sample * sample;
    }
    return static_cast<float>(common / own);
}

/// A peak below which nothing can be heard.
inline constexpr float kSilence = 1e-4f;

}  // namespace duskrun
