#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace duskrun {

void FramePacer::SetRate(int framesPerSecond) {
    using namespace std::chrono_literals;
    period_ = framesPerSecond > 0 ? std::chrono::nanoseconds(1s) / framesPerSecond : 0ns;
}

void FramePacer::WaitForNextFrame() {
    // Counting from the last due time keeps oversleeping from adding up. A frame that is late starts the count anew.
    due_ = std::max(due_ + period_, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
}

}  // namespace duskrun
