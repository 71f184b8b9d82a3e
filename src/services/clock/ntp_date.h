#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/task/task.h"
#include "framework/singleton.h"
#include "services/clock/time_server_address.h"

namespace duskrun {

class LocalTimeClient;
class LocalTimeServer;
class SntpQuery;

/// The clock that every date in the game is measured by. It asks a time server once, and from then on adds the real
/// time that has passed. It survives scene changes.
class NtpDate : public SingletonComponent<NtpDate> {
public:
    /// As `timeServer`: a responder on loopback that serves this machine's time.
    static constexpr const char* kLocalServer = "local";

    /// "HOST", "HOST:PORT" or `kLocalServer`. There is no falling back from one to another.
    std::string timeServer = kLocalServer;

    NtpDate();
    ~NtpDate() override;

    /// Network time in the device's time zone; a date long past until a server has answered.
    DateTime GetNowTime() const;
    DateTime Date() const { return GetNowTime(); }
    /// `GetNowTime` of the live instance.
    static DateTime Now() { return Inst->GetNowTime(); }
    /// Whether the time is known.
    bool IsConnectNetwork() const;

    /// Where the local server listens, while it is the one asked.
    std::optional<TimeServerAddress> LocalServerAddress() const;

    /// Asks the server again. Earlier queries go on waiting, and whichever reply comes sets the clock.
    void SyncDate();

private:
    void OnSingletonAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnSingletonDestroy() override;

    void AskLocalServer();
    void TakeLocalAnswer();
    bool HasLocalClockMoved() const;
    void TakeFinishedQueries();
    void SetClock(DateTime utc);
    void Fail(const std::exception& error);
    Task<> LogTimeNowAndThen();

    DateTime ntpDate_;       ///< The last answer.
    double rcvAppDate_ = 0;  ///< Real time when it was taken.
    std::unique_ptr<LocalTimeServer> localServer_;
    std::unique_ptr<LocalTimeClient> localClient_;
    std::vector<std::unique_ptr<SntpQuery>> queries_;
};

}  // namespace duskrun
