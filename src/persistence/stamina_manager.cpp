#include "persistence/stamina_manager.h"

#include <fmt/format.h>

#include <cstdint>

#include "persistence/save_loader.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

constexpr int kSuperPassMaxStamina = 50;
constexpr int kSecondsPerMinute = 60;

}  // namespace

int StaminaManager::GetMaxStamina() {
    return SaveLoader::Inst->IsSuperPassActive() ? kSuperPassMaxStamina : BASEMAXSTAMINA;
}

bool StaminaManager::IsStaminaFull() { return SaveLoader::Inst->Get_StaminaData() >= GetMaxStamina(); }

DateTime StaminaManager::GetTimeNow() { return NtpDate::Now(); }

std::string StaminaManager::GetStaminaNextRecoveryText() const {
    if (IsStaminaFull()) return "";
    // A stored start may lie years ahead, as the rule that brings such a moment back waits for the time server, and
    // the seconds left to it then pass the range of an int.
    const auto left = static_cast<std::int64_t>(recoverTimePerStamina - SecondsWaited() + 1);
    return fmt::format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute);
}

void StaminaManager::OnSingletonAwake() {
    recoveryStartTime = GetTimeNow();  // stands if the stored start proves unreadable
}

void StaminaManager::OnStart() { recoveryStartTime = FromDateText(SaveLoader::Inst->Get_StaminaRecoveryStartTime()); }

void StaminaManager::OnUpdate() {
    if (!IsPointDue()) return;
    SaveLoader& save = *SaveLoader::Inst;
    save.SaveTogether([&] {
        while (IsPointDue()) {
            recoveryStartTime = recoveryStartTime.AddSeconds(recoverTimePerStamina);
            save.Save_StaminaChange(1, true);
            save.Save_StaminaRecoveryTime(ToDateText(recoveryStartTime));
        }
    });
}

double StaminaManager::SecondsWaited() const { return (GetTimeNow() - recoveryStartTime).TotalSeconds(); }

bool StaminaManager::IsPointDue() const { return !IsStaminaFull() && SecondsWaited() > recoverTimePerStamina; }

}  // namespace duskrun
