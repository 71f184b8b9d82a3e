#pragma once

namespace duskrun {

/// Where a rewarded ad is offered. Analytics knows these numbers as "ad_position".
enum class RewardAdType {
    Continue = 1,
    FreeGem_1 = 2,
    FreeGem_2 = 3,
    FreeCoin = 4,
    FreeNormalChest = 5,
    FreeRareChest = 6,
    FreeStamina = 7,
    QuickPatrol = 8,
    DailySale = 9,
    OneMoreTreasure = 10,
};

}  // namespace duskrun
