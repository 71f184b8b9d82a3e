#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace duskrun {

/// `count` + `delta`, stopping at the ends of the range rather than wrapping round to the other end.
constexpr int AddWithinRange(int count, int delta) {
    const std::int64_t total = std::int64_t{count} + delta;
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace duskrun
