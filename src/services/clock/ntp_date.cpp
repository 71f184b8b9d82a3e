/*
 * Keeps the game's date as a pair: the last answer in local time and the real time at which it was
 * taken. A sync either asks the loopback server, which is driven from here, or adds a query to a
 * list. Each frame collects what has come in and passes it to SetClock, or to Fail on an error.
 * The date is then worked out on demand from the pair.
 */
#include "services/clock/ntp_date.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "persistence/stored_dates.h"
#include "services/clock/local_time_server.h"
#include "services/clock/sntp_query.h"

namespace duskrun {
namespace {

const DateTime kSntpEpoch = DateTime::From(1900, 1, 1);
// A date before this counts as unknown. The 1900 date that Fail sets lies below it.
const DateTime kEarliestRealDate = DateTime::From(2020, 1, 1);

constexpr double kLocalDriftLimitSeconds = 2;
constexpr double kFirstLogDelaySeconds = 5;
constexpr double kLogPeriodSeconds = 30;

}  // namespace

// The constructor and destructor are defined here because the header only declares the types its
// unique pointers own, and destroying them needs the full types.
NtpDate::NtpDate() = default;

NtpDate::~NtpDate() = default;

DateTime NtpDate::GetNowTime() const {
    const double passed = Clock::Current().RealSeconds() - rcvAppDate_;
    return ntpDate_ + TimeSpan{std::llround(passed * TimeSpan::kTicksPerSecond)};
}

bool NtpDate::IsConnectNetwork() const { return GetNowTime() >= kEarliestRealDate; }

std::optional<TimeServerAddress> NtpDate::LocalServerAddress() const {
    if (!localServer_) return std::nullopt;
    return localServer_->Address();
}

void NtpDate::OnSingletonAwake() { rcvAppDate_ = Clock::Current().RealSeconds(); }

void NtpDate::OnStart() {
    GetNode().KeepAcrossScenes();
    SyncDate();
    LogTimeNowAndThen();
}

void NtpDate::OnUpdate() {
    if (HasLocalClockMoved()) SyncDate();
    TakeLocalAnswer();
    TakeFinishedQueries();
    if (Input::WasPressed(Key::Space)) Log("{}", ToDateText(GetNowTime()));
}

void NtpDate::OnSingletonDestroy() { queries_.clear(); }

// A bad address or a socket that cannot be opened ends in Fail and does not reach the caller.
void NtpDate::SyncDate() {
    try {
        if (timeServer == kLocalServer) {
            AskLocalServer();
        } else {
            queries_.push_back(std::make_unique<SntpQuery>(TimeServerAddress::Parse(timeServer)));
        }
        Log("Thread is started.");
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void NtpDate::AskLocalServer() {
    if (!localServer_) {
        localServer_ = std::make_unique<LocalTimeServer>();
        localClient_ = std::make_unique<LocalTimeClient>(*localServer_);
    }
    localClient_->Ask();
    TakeLocalAnswer();
}

/// Nothing here waits. Over loopback a datagram is there as soon as it is sent, so the exchange is through within the
/// frame that asks, and the time is known at the same frame of every run, however fast frames are stepped. Should it
/// not be, the next frames see it through.
void NtpDate::TakeLocalAnswer() {
    if (!localClient_ || !localClient_->IsWaiting()) return;
    try {
        // The patience is zero, so this never holds up the frame. The served time is counted in
        // ticks since 1900, and the answer below is added to that same epoch.
        localServer_->AnswerOne(SntpTime((Clock::Current().UtcNow() - kSntpEpoch).ticks), {});
        if (const auto answer = localClient_->TakeAnswer()) SetClock(kSntpEpoch + TimeSpan{answer->count()});
    } catch (const std::exception& error) {
        Fail(error);
    }
}

/// The local server's time can be set under our feet, which no real server's is.
bool NtpDate::HasLocalClockMoved() const {
    // While the date is unknown no move is reported; otherwise a failed sync would be repeated
    // every frame.
    if (!localClient_ || localClient_->IsWaiting() || !IsConnectNetwork()) return false;
    return std::abs((Clock::Current().Now() - GetNowTime()).TotalSeconds()) > kLocalDriftLimitSeconds;
}

void NtpDate::TakeFinishedQueries() {
    for (auto& query : queries_) {
        if (!query->IsFinished()) continue;
        try {
            SetClock(kSntpEpoch + TimeSpan{query->TakeAnswer().count()});
        } catch (const std::exception& error) {
            Fail(error);
        }
        // The entry is only emptied here and removed after the loop, since erasing inside it would
        // invalidate the iteration.
        query.reset();
    }
    std::erase(queries_, nullptr);
}

// Both fields must change together, because GetNowTime adds the real time passed since the second
// to the first.
void NtpDate::SetClock(DateTime utc) {
    ntpDate_ = Clock::Current().ToLocal(utc);
    rcvAppDate_ = Clock::Current().RealSeconds();
}

// A date that is already known runs on undisturbed; an unknown one is set to 1900 and so stays
// unknown.
void NtpDate::Fail(const std::exception& error) {
    LogError("The time server {} gave no time: {}", timeServer, error.what());
    if (!IsConnectNetwork()) SetClock(kSntpEpoch);
}

// The two delays add up before the first line, which comes about 35 seconds after the start.
Task<> NtpDate::LogTimeNowAndThen() {
    co_await DelaySeconds(kFirstLogDelaySeconds);
    while (IsAlive()) {
        co_await DelaySeconds(kLogPeriodSeconds);
        Log("Receive date : {}", ToDateText(GetNowTime()));
    }
}

}  // namespace duskrun
