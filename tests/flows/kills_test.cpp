#include "drive/kills.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/temporary_folder.h"

namespace duskrun {
namespace {

TEST(Kills, EachRelaunchKeepsItsProgressAndPaysNoRewardTwice) {
    TemporaryFolder data;
    const auto drive = std::filesystem::canonical("/proc/self/exe").parent_path() / "duskrun-drive";
    // Each game dies after an amount of its own work, so this seed shops the same on any machine, and it is one whose
    // games take rewards that pay coins or gems, spend, and die in the middle of a save.
    const auto seen = KillAndRelaunch(drive, {.kills = 6, .seed = 5, .mostSaves = 12, .dataDir = data.Path()});
    EXPECT_GT(seen["killsInASave"].get<int>(), 0);
    EXPECT_GT(seen["writes"].get<int>(), 6);
    EXPECT_GT(seen["rewardsTaken"].get<int>(), 0);
    EXPECT_GT(seen["paysHeld"].get<int>(), 0) << "no reward's coins or gems were held to its rows";
    EXPECT_GT(seen["spends"].get<int>(), 0);
}

TEST(Kills, ARewardThatPaysMoreThanItsRowsFailsTheCheck) {
    const auto record = [](int coins, int gems) {
        return nlohmann::json::parse(fmt::format(
            R"({{"holdings": {{"1100": {}, "1101": {}}}, "pays": {{"chest 101": {{"1100": 500}}, "event 3": {{"1101": 20}}}}}})",
            coins, gems));
    };
    const std::vector<std::string> both{"chest 101", "event 3"};
    EXPECT_EQ(CheckPays(record(100, 0), record(600, 20), both, "paid once"), 2);
    EXPECT_NO_THROW(CheckPays(record(100, 0), record(400, 20), both, "with a purchase in the same write"));
    EXPECT_THROW(CheckPays(record(100, 0), record(1100, 20), both, "coins paid twice"), DriveError);
    EXPECT_THROW(CheckPays(record(100, 0), record(600, 40), {"event 3"}, "gems paid twice"), DriveError);
}

}  // namespace
}  // namespace duskrun
