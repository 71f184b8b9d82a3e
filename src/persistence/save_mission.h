#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace duskrun {

/// Turns what happens in the game into progress on the daily and weekly missions and the seven-day event, so that
/// screens and runs only report the event. The home and battle scenes each hold one; coins count towards the
/// seven-day event only while there is one. The operations themselves need no instance.
class SaveMission : public Component {
public:
    static inline Ref<SaveMission> Inst;

    static void SaveMissionCountSet_Login();
    static void SaveMissionCountUp_MainChapterPlay();
    static void SaveMissionCountUp_DailyStagePlay();
    static void SaveMissionCountUp_PurchaseItem_DailyShop();
    static void SaveMissionCountUp_OpenChest();
    static void SaveMissionCountUp_NormalPatrol();
    static void SaveMissionCountUp_QuickPatrol();
    static void SaveMissionCountUp_GetStamina_ShopOrAd();
    static Task<> SaveMissionCountUp_EnhanceEquip();
    static void SaveMissionCountUp_MergeEquip();
    static void SaveMissionCountUp_ChargeAnyAmount();
    static void SaveMissionCountUp_DefeatMonster(int addCount);
    static void SaveMissionCountUp_DefeatBoss(int addCount);

    static void Save7DayLoginCountUp(int count);
    static void Save7DayMissionCountUp_DefeatMonster(int count);
    static void Save7DayMissionCountUp_Coin(int count);
    static void Save7DayMissionCountUp_TotalGetGem(int count);
    static void Save7DayMissionOpenChestCount(int count);
    /// Raises the event's equipment bests to what is equipped now.
    static void Save7DayMissionEquip();
    static void Save7DayMissionBestClearChapter(int chapter);
    static void Save7DayMissionBestEquipTotalLevel(int level);

private:
    void OnCreate() override;
};

}  // namespace duskrun
