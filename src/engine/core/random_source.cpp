/*
 * A PCG generator: `Next` steps a 64-bit state and scrambles the old one into 32 bits. The two
 * shared sources have separate states, so draws from one do not shift the other.
 */
#include "engine/core/random_source.h"

#include <bit>
#include <cstdlib>

namespace duskrun {

RandomSource& RandomSource::Global() {
    static RandomSource source;
    return source;
}

RandomSource& RandomSource::Cosmetic() {
    static RandomSource source;
    return source;
}

std::uint32_t RandomSource::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005u + kIncrement;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomSource::Value() {
    constexpr std::uint32_t kLargest = (1u << 24) - 1;  // every step of this size is exact in a float
    return static_cast<float>(Next() >> 8) / kLargest;
}

// `to` is left out: `Range(3, 7)` gives 3 to 6, and `Range(7, 3)` gives 7 down to 4.
int RandomSource::Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    const auto offset = static_cast<std::int64_t>(std::uint64_t{Next()} * std::uint64_t(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

}  // namespace duskrun
