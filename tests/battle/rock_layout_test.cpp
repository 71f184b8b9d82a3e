/*
 * Builds ten random floors for each of three stages and checks how full they are, which kinds
 * occur and that the start stays free.
 */
#include "battle/field/rock_layout.h"

#include <set>

#include "support/engine_test.h"

namespace duskrun {
namespace {

using RockLayoutTest = EngineTest;

TEST_F(RockLayoutTest, FillsAThirdWithTheStagesKindsAndKeepsTheStartFree) {
    using enum RockLayout::WallType;
    const std::map<int, std::set<RockLayout::WallType>> kindsOfStage = {
        {1, {normal, exp}}, {2, {normal, exp, coin, heal}}, {3, {normal, exp, coin, heal, hard}}};
    for (const auto& [stage, expectedKinds] : kindsOfStage) {
        std::set<RockLayout::WallType> kinds;
        // The kinds are gathered over all ten floors, since a single one may lack a rare kind.
        for (int floor = 0; floor < 10; ++floor) {
            const RockLayout layout(stage);
            std::set<int> indexes;
            int nearStart = 0;
            for (const auto& [index, type] : layout.Cells()) {
                kinds.insert(type);
                EXPECT_TRUE(indexes.insert(index).second);
                // Only the outermost ring of the start area can be reached by a vein that crosses the grid's edge.
                const auto fromStart = [](int at) { return std::min(std::abs(at), std::abs(35 - at)); };
                // The start lies at index 0 and the grid wraps, so column 34 is only 1 away from
                // column 0.
                nearStart += fromStart(index % 35) < 3 && fromStart(index / 35) < 3;
            }
            EXPECT_EQ(nearStart, 0);
            // A third of 35 * 35 = 1225 cells is 408.3, so at least 409 must be filled.
            EXPECT_THAT(indexes.size(), testing::AllOf(testing::Gt(408u), testing::Lt(460u)));
        }
        EXPECT_EQ(kinds, expectedKinds) << "stage " << stage;
    }
}

}  // namespace
}  // namespace duskrun
