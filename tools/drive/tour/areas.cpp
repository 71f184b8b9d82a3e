/*
 * Fixes which areas a tour visits and in what order, and picks the enemy kinds that fill a crowd.
 */
#include "drive/tour/areas.h"

#include "data/data_base.h"
#include "drive/driver.h"

namespace duskrun {

std::vector<TourArea> TourAreas() {
    return {
        {"launch", TourLaunch},   {"cheats", TourCheats},         {"home", TourHome},     {"equipment", TourEquipment},
        {"shop", TourShop},       {"goals", TourGoals},           {"battle", TourBattle}, {"field", TourField},
        {"enemies", TourEnemies}, {"skills", TourSkills},         {"zones", TourZones},   {"older", TourOlderSkills},
        {"sheets", TourSheets},   {"prototypes", TourPrototypes},
    };
}

std::vector<int> CommonKinds() {
    std::vector<int> kinds;
    for (const EnemyData& enemy : DataBase::Inst->mSO_DB_Enemy.allEnemyDatas) {
        // Both tests must hold: a Normal enemy whose drop item index is not 0 is left out.
        if (enemy.EType == EnemyData::EnemyType::Normal && enemy.dropItemIndex == 0) kinds.push_back(enemy.index);
    }
    // The crowd takes its kinds modulo the size of this list, which must therefore not be 0.
    if (kinds.empty()) throw DriveError("The enemy table has no common enemy for a crowd");
    return kinds;
}

}  // namespace duskrun
