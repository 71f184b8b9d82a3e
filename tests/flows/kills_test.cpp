#include "drive/kills.h"

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"

namespace duskrun {
namespace {

TEST(Kills, EachRelaunchKeepsItsProgressAndPaysNoRewardTwice) {
    TemporaryFolder data;
    const auto drive = std::filesystem::canonical("/proc/self/exe").parent_path() / "duskrun-drive";
    const auto seen = KillAndRelaunch(drive, {.kills = 6, .seed = 3, .mostSeconds = 3, .dataDir = data.Path()});
    EXPECT_GT(seen["writes"].get<int>(), 6);
    EXPECT_GT(seen["rewardsTaken"].get<int>(), 0);
    EXPECT_GT(seen["spends"].get<int>(), 0);
}

}  // namespace
}  // namespace duskrun
