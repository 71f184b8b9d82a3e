#pragma once

namespace duskrun {

/// The items that the code knows by id. `DataBase` inherits them: `DataBase::COIN_ID`.
struct ItemIds {
    static constexpr int STAMINA_ID = 1000;
    static constexpr int RANKEXP_ID = 1001;
    static constexpr int COIN_ID = 1100;
    static constexpr int REVIVAL_COIN_ID = 1107;
    static constexpr int GEM_ID = 1101;
    static constexpr int RANDOMBLUEPRINT_ID = 1206;  ///< A bundle, spread over the random blueprints when granted.
    static constexpr int EVOLUTION_ID = 1103;        ///< Pays for SP talents.
    static constexpr int NORMAL_KEY_ID = 1104;
    static constexpr int RARE_KEY_ID = 1105;
    static constexpr int PATROLCOIN_ID = 1106;       ///< Counted in patrol hours, granted as coins.
    static constexpr int ENHANCEITEM_BASEID = 1200;  ///< Plus an equipment part: that part's blueprint.
    static constexpr int EQUIP_RANDOM_ID = 1207;     ///< One random piece of equipment.

    static constexpr int kFirstItemId = 1000;
    static constexpr int kLastItemId = 1298;

    /// Every id outside the items' range is a kind of equipment.
    static constexpr bool GetIsEquipment(int itemId) { return itemId < kFirstItemId || itemId > kLastItemId; }
};

/// The `missionId` of each mission that the game counts. `DataBase` inherits them.
struct MissionKeys {
    static constexpr const char* DAILYMISSION_LOGIN = "day_Login";
    static constexpr const char* DAILYMISSION_PLAYNORMALSTAGE = "day_PlayNormalStage";
    static constexpr const char* DAILYMISSION_PLAYDAILYSTAGE = "day_PlaydailyStage";
    static constexpr const char* DAILYMISSION_PURCHASEDAILYSHOP = "day_PuchasedailyShop";
    static constexpr const char* DAILYMISSION_OPENCHEST = "day_OpenChest";
    static constexpr const char* DAILYMISSION_PATROL = "day_Patrol";
    static constexpr const char* DAILYMISSION_QUICKPATROL = "day_QuickPatrol";
    static constexpr const char* DAILYMISSION_RECOVERYENERGY = "day_RecoveryEnergy";
    static constexpr const char* DAILYMISSION_ENHANCEEQUIP = "day_EnhanceEquip";
    static constexpr const char* DAILYMISSION_CHARGE = "day_Charge";
    static constexpr const char* WEEKLYMISSION_SYNTHESIZE = "week_Synthesize";
    static constexpr const char* WEEKLYMISSION_OPENCHEST = "week_OpenChest";
    static constexpr const char* WEEKLYMISSION_DEFEATMONSTERS = "week_DefeatMonsters";
    static constexpr const char* WEEKLYMISSION_DEFEATBOSS = "week_DefeatBoss";
    static constexpr const char* WEEKLYMISSION_DAILYSHOP = "week_PuchaseDailyShop";
    static constexpr const char* WEEKLYMISSION_DAILYCHALLENGE = "week_DailyChallenge";
};

}  // namespace duskrun
