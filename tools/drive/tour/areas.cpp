#include "drive/tour/areas.h"

namespace duskrun {

std::vector<TourArea> TourAreas() {
    return {
        {"launch", TourLaunch},   {"cheats", TourCheats},         {"home", TourHome},     {"equipment", TourEquipment},
        {"shop", TourShop},       {"goals", TourGoals},           {"battle", TourBattle}, {"field", TourField},
        {"enemies", TourEnemies}, {"skills", TourSkills},         {"zones", TourZones},   {"older", TourOlderSkills},
        {"sheets", TourSheets},   {"prototypes", TourPrototypes},
    };
}

}  // namespace duskrun
