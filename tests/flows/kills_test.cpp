#include "drive/kills.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/temporary_folder.h"

namespace duskrun {
namespace {

TEST(Kills, EachRelaunchKeepsItsProgressAndPaysNoRewardTwice) {
    TemporaryFolder data;
    const auto drive = std::filesystem::canonical("/proc/self/exe").parent_path() / "duskrun-drive";
    // The kills fall at moments of wall time, so a slow build gets less done between two of them. Rounds of other
    // seeds follow until a reward that pays coins or gems has been held to its rows, up to a few.
    constexpr int kMostRounds = 5;
    int writes = 0, rewardsTaken = 0, paysHeld = 0, spends = 0;
    for (int round = 0; round < kMostRounds && paysHeld == 0; ++round) {
        const auto seen = KillAndRelaunch(
            drive, {.kills = 6, .seed = 3u + static_cast<unsigned>(round), .mostSeconds = 3, .dataDir = data.Path()});
        writes += seen["writes"].get<int>();
        rewardsTaken += seen["rewardsTaken"].get<int>();
        paysHeld += seen["paysHeld"].get<int>();
        spends += seen["spends"].get<int>();
    }
    EXPECT_GT(writes, 6);
    EXPECT_GT(rewardsTaken, 0);
    EXPECT_GT(paysHeld, 0) << "no reward's coins or gems were held to its rows";
    EXPECT_GT(spends, 0);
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
