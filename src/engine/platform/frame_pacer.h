#pragma once

#include <chrono>

namespace duskrun {

/// Holds frames back to a steady rate.
class FramePacer {
public:
    /// With 0 nothing is held back.
    void SetRate(int framesPerSecond);
    void WaitForNextFrame();

private:
    std::chrono::nanoseconds period_{0};
    std::chrono::steady_clock::time_point due_;
};

}  // namespace duskrun
