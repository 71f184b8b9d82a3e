#pragma once

#include <chrono>

namespace duskrun {

/// Holds back frames that the display does not pace by itself.
class FramePacer {
public:
    void WaitForNextFrame();

private:
    std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
};

}  // namespace duskrun
