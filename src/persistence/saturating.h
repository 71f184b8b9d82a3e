#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace duskrun {

/// A stored count stops at the ends of its range rather than wrapping round to the other end: a player at the largest
/// balance keeps it, and the counters that follow a gain stop with it.
inline int SaturatingAdd(int count, int delta) {
    const std::int64_t total = std::int64_t{count} + delta;
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline void SaturatingAddTo(int& count, int delta) { count = SaturatingAdd(count, delta); }

}  // namespace duskrun
