#pragma once

#include <cstdint>

namespace duskrun {

/// A stream of random numbers (PCG32). It is a plain value: a copy repeats the same numbers, on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) : state_(seed + kIncrement) { Next(); }

    /// The stream that the game's rules draw from. The `World` seeds it from its clock.
    static RandomSource& Global();
    /// A second stream, for what only changes the look, so that a new sparkle never changes a run.
    static RandomSource& Cosmetic();

    std::uint32_t Next();
    /// From 0 to 1, both possible.
    float Value();
    /// `to` is left out, unless the bounds are equal. They may come in either order.
    int Range(int from, int to);
    /// Both ends are possible. They may come in either order.
    float Range(float from, float to) { return from + (to - from) * Value(); }

    bool operator==(const RandomSource&) const = default;

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407u;
    std::uint64_t state_;
};

}  // namespace duskrun
