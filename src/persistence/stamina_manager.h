#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "framework/singleton.h"

namespace duskrun {

/// Refills stamina over network time while the home scene is open, catching up on the time spent away.
class StaminaManager : public SingletonComponent<StaminaManager> {
public:
    static constexpr int recoverTimePerStamina = 1200;  ///< Seconds.
    static constexpr int BASEMAXSTAMINA = 30;

    /// When the wait for the next point began.
    DateTime recoveryStartTime;

    static int GetMaxStamina();
    static bool IsStaminaFull();
    static DateTime GetTimeNow();
    /// The time to the next point as "mm:ss"; empty while stamina is full.
    std::string GetStaminaNextRecoveryText() const;

private:
    void OnSingletonAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    double SecondsWaited() const;
    bool IsPointDue() const;
};

}  // namespace duskrun
