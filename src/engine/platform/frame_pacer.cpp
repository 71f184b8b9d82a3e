#include "engine/platform/frame_pacer.h"

#include <thread>

namespace duskrun {
namespace {

/// A little under a sixtieth of a second, so that a 60 Hz display sets the pace and this wait never costs it a frame.
constexpr std::chrono::microseconds kShortestFrame{16'000};

}  // namespace

void FramePacer::WaitForNextFrame() {
    std::this_thread::sleep_until(frameStart_ + kShortestFrame);
    frameStart_ = std::chrono::steady_clock::now();
}

}  // namespace duskrun
