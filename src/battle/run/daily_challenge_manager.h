#pragma once

#include "data/stage_tables.h"
#include "engine/scene/node.h"

namespace duskrun {

/// Applies the day's buff and debuff to a daily-challenge run, and runs those that act by the clock.
class DailyChallengeManager : public Component {
public:
    /// The rows' indexes.
    enum class Buff {
        LessExpNeeded,
        GrowingPickupArea,
        Nothing,
        Speed,
        FullHealEachMinute,
        AttackWhileUnhurt,
        LongerInvincibility,
        MoreHealing,
        ShorterCoolDown,
        TwoCards,
        DoubleLevels,
    };
    enum class Debuff {
        StandingHurts,
        FastEnemies,
        FastTime,
        LessHealing,
        FewerSlots,
        HarderTouch,
        MoreExpNeeded,
        StrongElites,
        FewerCards,
        Darkness,
        EliteEachMinute,
    };

    static constexpr float kNoPeriod = -1;

    const DailyChallengeData* data_buff = nullptr;
    const DailyChallengeData* data_debuff = nullptr;

    bool isTimerOn = false;
    int localTimer = 0;
    float duration_checkTime_buff = kNoPeriod;
    Event<> ev_timer_buff;
    float duration_checkTime_debuff = kNoPeriod;
    Event<> ev_timer_debuff;

    bool isPlayerMovingCheck = false;
    float duration_notMoveCheck = 0.5f;
    float localTimer_moving = 0;

    /// Takes the two indexes below instead of the day's.
    bool DEBUG_dataActiate = false;
    int DEBUG_index_buff = 0;
    int DEBUG_index_debuff = 0;

    void Initialize();

private:
    void OnUpdate() override;

    void ApplyBuff(Buff buff, float value);
    void ApplyDebuff(Debuff debuff, float value);
    void RunTimers();
    void PunishStanding();
};

}  // namespace duskrun
