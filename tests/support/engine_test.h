#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"

namespace duskrun {

/// An empty world on a manual clock, at 60 frames a second. The test fails on any fault that it has not taken.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(TakeFaults(), 0); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / clock.frameSeconds))); }
    /// The faults since the last call.
    int TakeFaults() { return FaultCount() - std::exchange(knownFaults_, FaultCount()); }

    ManualClock clock;
    World world{clock};

private:
    int knownFaults_ = FaultCount();
};

}  // namespace duskrun
