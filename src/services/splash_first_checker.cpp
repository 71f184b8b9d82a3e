/*
 * Polls for network time, then picks the first scene by play count.
 */
#include "services/splash_first_checker.h"

#include "engine/scene/world.h"
#include "persistence/save_loader.h"
#include "services/clock/ntp_date.h"

namespace duskrun {
namespace {

constexpr int kCheckCount = 5;

}  // namespace

Routine SplashFirstChecker::RunGate() {
    co_await DelaySeconds(sec);
    // With `sec` at 1, checks fall at about 1 to 5 seconds, and failure is raised at about 6, as
    // the last check is also followed by a wait.
    for (int check = 0; check < kCheckCount; ++check) {
        if (NtpDate::Inst->IsConnectNetwork()) {
            EnterGame();
            co_return;
        }
        co_await DelaySeconds(sec);
    }
    Log("時刻取得失敗");
    timeUnavailable.Raise();
}

void SplashFirstChecker::EnterGame() {
    // Read before the save below, which therefore cannot alter the choice of scene.
    const bool isFirstLaunch = SaveLoader::Inst->Get_GamePlayTotalCount() <= 0;
    if (isFirstLaunch) SaveLoader::Inst->Save_GamePlayTotalCount();
    World::Current().LoadScene(isFirstLaunch ? nextInGameSceneName : nextSceneName);
}

}  // namespace duskrun
