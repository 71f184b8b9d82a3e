/*
 * Measures the seven-day event against network time, from the start date that the save keeps as
 * text.
 */
#include "persistence/records/seven_day_records.h"

#include "engine/ui/localization.h"
#include "framework/helpers/texts.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

/// Seven days of missions, and one more to claim them.
constexpr int kEventDays = 8;

}  // namespace

int StartDash7DayCarnival::GetElapsedDay() const { return (NtpDate::Now() - FromDateText(startTime)).Days(); }

std::string StartDash7DayCarnival::GetRestTime() const {
    // The floor of zero keeps an event that is over from showing negative time. 2 days and 5 hours
    // after the start, 5 days and 19 hours are left.
    const TimeSpan left = std::max(FromDateText(startTime).AddDays(kEventDays) - NtpDate::Now(), TimeSpan{});
    const std::string& pattern = Localization::Translate("001_UI/Shop/RemainingTime");
    return ReplaceAll(ReplaceAll(pattern, "[A]", std::to_string(left.Days())), "[B]", std::to_string(left.Hours()));
}

}  // namespace duskrun
