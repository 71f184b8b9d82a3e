#pragma once

#include <optional>

#include "enemies/enemy_generator.h"
#include "engine/core/log.h"
#include "framework/random.h"

namespace duskrun {

/// In place of a batch member's number: a spawn that belongs to no batch.
inline constexpr int kLoneSpawn = -1;
/// A full turn in radians, as spawns and arenas measure it.
inline constexpr float kRoughTurn = 6.28f;

inline Vec2 DirectionAt(float radians) { return {std::cos(radians), std::sin(radians)}; }
inline Vec2 RandomDirection() { return DirectionAt(Random::Range(0.0f, kRoughTurn)); }
/// 1 or -1.
inline float RandomSide() { return Random::Range(0, 2) == 0 ? 1 : -1; }

/// A heading is in radians, clockwise from straight up.
inline float HeadingOf(Vec2 direction) { return std::atan2(direction.x, direction.y); }
inline Vec2 DirectionOfHeading(float heading) { return {std::sin(heading), std::cos(heading)}; }

/// Draws places until one is free, and gives up after a few.
template <class Draw>
std::optional<Vec2> FindFreeSpot(Draw draw) {
    constexpr int kTries = 10;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Vec2 spot = draw();
        if (!EnemyGenerator::IsOverlapping(spot)) return spot;
    }
    Log("skip");
    return std::nullopt;
}

}  // namespace duskrun
