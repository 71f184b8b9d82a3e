#pragma once

#include <string>

#include "data/rarity.h"
#include "persistence/records/shared_list.h"
#include "persistence/stored_dates.h"

namespace duskrun {

/// The counters of the seven-day event, which starts with the save.
struct StartDash7DayCarnival {
    static constexpr int kNoRarity = static_cast<int>(Rarity::none);

    std::string startTime = DeviceNowDateText();
    int loginCount = 1;
    int bestClearChapter = 0;
    int bestEquipMaxRarity = kNoRarity;
    int bestEquipAllRarity = kNoRarity;
    int bestEquipMaxLevel = 0;
    int bestEquipAllMaxLevel = 0;
    int totalGetCoinCount = 0;
    int totalGetGemCount = 0;
    int totalOpenBoxCount = 0;
    int totalEnemyDestroyCount = 0;
    int totalEvolveCount = 0;
    int totalImportantEvolveCount = 0;

    /// Whole days from the start to network time.
    int GetElapsedDay() const;
    /// The days and hours that are left, as a text in the current language.
    std::string GetRestTime() const;
};

/// A seven-day mission that has been judged cleared.
struct StartDash7DayCarnivalClearState {
    int id = -1;
    bool isClear = false;
    bool isReceived = false;
};

struct StartDash7DayCarnivalClearStateData {
    SharedList<StartDash7DayCarnivalClearState> stateDatas;
};

}  // namespace duskrun
