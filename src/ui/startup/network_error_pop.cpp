/*
 * Shows a notice when the gate reports that the time is unavailable. Its Retry button hides the
 * notice, asks for the date again and passes the retry on to the gate.
 */
#include "ui/startup/network_error_pop.h"

#include "services/clock/ntp_date.h"
#include "services/splash_first_checker.h"
#include "ui/startup/notice_view.h"

namespace duskrun {

void NetworkErrorPop::PushRetry() {
    // Hiding comes first, so that a failure reported during the retry can show the popup again.
    Hide();
    NtpDate::Inst->SyncDate();
    splashFirstChecker->PushRetry();
}

void BuildNetworkErrorPop(Node& screen, SplashFirstChecker& gate) {
    const NoticeView view = AddNotice(screen, "NetworkError",
                                      {.termGroup = "001_UI/NetworkError",
                                       .icon = "icons/ui/warning",
                                       .buttonName = "Retry",
                                       .accent = theme::Accent::Danger});
    NetworkErrorPop& pop = screen.Add<NetworkErrorPop>();
    pop.enableObj = view.popup.GetNode();
    pop.splashFirstChecker = gate;
    view.button.onClick.Bind(pop, &NetworkErrorPop::PushRetry);
    gate.timeUnavailable.Bind(pop, &NetworkErrorPop::Show);
}

}  // namespace duskrun
