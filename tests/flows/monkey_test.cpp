/*
 * Lets the monkey loose on the game through a Driver, once from a well-stocked save and once from
 * a new one, and checks that it neither gets stuck nor causes faults.
 */
#include "drive/monkey.h"

#include <gtest/gtest.h>

#include "data/item_ids.h"
#include "drive/home_setup.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

TEST(Monkey, BreaksNothingWithEveryMenuOpenAndAFullPurse) {
    Driver driver({.settings = {.scene = kHomeScene}});
    // Cleared stages and a large purse are set up first, so that locked menus or empty balances
    // don't hold the monkey back.
    EnterHome(driver, {.clearedStages = 5, .edit = [](PlayerSaveData&) {
                           SaveLoader::Inst->Save_GetItem(
                               std::vector<S_ItemData>{{ItemIds::COIN_ID, 50000}, {ItemIds::GEM_ID, 5000}});
                       }});
    EXPECT_FALSE(RunMonkey(driver, 2, 1).stuck);

    // The relaunch shows that the save the monkey leaves behind still loads and keeps its
    // progress.
    driver.Relaunch();
    UntilHome(driver);
    EXPECT_GE(SaveLoader::Inst->GetMaxStageClearData(), 5);
    EXPECT_EQ(driver.Faults(), 0);
}

TEST(Monkey, FromANewSaveItsRunsPay) {
    Driver driver({.seed = 2});
    const MonkeyResult result = RunMonkey(driver, 15, 2);
    EXPECT_FALSE(result.stuck);
    EXPECT_GT(result.coins.earned, 0) << "its balances would never be put to the test";
    EXPECT_GT(result.gems.spent, 0) << "no balance fell, so none could fall below zero";
    EXPECT_EQ(driver.Faults(), 0);
}

}  // namespace
}  // namespace duskrun
