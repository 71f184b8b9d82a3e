/*
 * Runs both measuring functions with small counts and checks the number of results and their
 * plausible ranges, not exact figures, since times and memory differ between machines.
 */
#include "drive/measure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/stamina_manager.h"

namespace duskrun {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Gt;

TEST(Measure, TheStallsFormTimesEveryMomentAndTheStaminaFillsUp) {
    // The count is read before and after, so faults from earlier tests in this process don't
    // matter.
    const int faults = FaultCount();
    const std::vector<Stall> stalls = MeasureStalls({}, 1);
    ASSERT_EQ(stalls.size(), 11u);
    EXPECT_THAT(stalls, Each(Field(&Stall::longest,
                                   AllOf(Field(&FrameTime::wall, Gt(0)), Field(&FrameTime::processor, Gt(0))))));
    const auto catchUp =
        std::ranges::find_if(stalls, [](const Stall& stall) { return stall.moment.starts_with("stamina"); });
    ASSERT_NE(catchUp, stalls.end());
    // The number follows the moment's last space; stoi skips that space, so a text ending in " 30"
    // gives 30.
    const int stamina = std::stoi(catchUp->moment.substr(catchUp->moment.rfind(' ')));
    EXPECT_GE(stamina, StaminaManager::BASEMAXSTAMINA) << "from none, a month brings it to the most";
    EXPECT_EQ(FaultCount(), faults);
}

TEST(Measure, TheMemoryFormReadsThePeakAfterTheSecondRunAndTheLast) {
    const std::vector<MemoryUse> uses = MeasureMemory({}, 1, 3);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].runs, 2);
    EXPECT_EQ(uses[1].runs, 3);
    // The peak covers the present too, so it can't be below what is resident.
    for (const MemoryUse& use : uses) EXPECT_GE(use.peak, use.resident) << use.runs;
    EXPECT_GE(uses[1].peak, uses[0].peak);
    EXPECT_GT(uses[0].resident, 10);
}

}  // namespace
}  // namespace duskrun
