#include "drive/measure.h"

#include <fstream>

#include "battle/run/game_watcher.h"
#include "drive/bot.h"
#include "drive/home_setup.h"
#include "drive/play.h"
#include "drive/run_setup.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

/// The run snapshot is written at this second of every period of the floor's clock.
constexpr int kSnapshotPeriod = 15;
constexpr int kSnapshotSecond = 5;
constexpr int kRunStamina = 5;
/// A run that takes longer will never end.
constexpr double kLongestRun = 3600;
constexpr double kSecondsFought = 20;
constexpr int kMostLooksForResult = 200;
constexpr double kKilobytesPerMegabyte = 1024;

bool IsRunOn() { return GameWatcher::Inst && !GameWatcher::Inst->HasEnded(); }

/// The longest frames of one run, by what happened in them.
struct RunFrames {
    FrameTime snapshot;
    FrameTime floorChange;
    FrameTime play;
};

/// Lets the bot play the run to its end. A floor changes from the frame that play stops at its gate until play begins
/// on the next.
RunFrames PlayTimed(Driver& driver) {
    RunFrames longest;
    Bot bot(driver);
    bool isChangingFloor = false;
    for (const double end = Time::UnscaledElapsed() + kLongestRun; IsRunOn() && Time::UnscaledElapsed() < end;) {
        const Ref<GameWatcher> floor = GameWatcher::Inst;
        const int second = floor->gameTimerChecker;
        driver.TakeLongestFrame();
        bot.Act();
        const FrameTime frame = driver.TakeLongestFrame();
        if (!floor || floor->IsPlayStopped()) isChangingFloor = true;
        if (isChangingFloor) {
            longest.floorChange = longest.floorChange.Max(frame);
            isChangingFloor = !GameWatcher::Inst || !GameWatcher::Inst->IsPlaying();
        } else if (floor->gameTimerChecker != second && floor->gameTimerChecker % kSnapshotPeriod == kSnapshotSecond) {
            longest.snapshot = longest.snapshot.Max(frame);
        } else {
            longest.play = longest.play.Max(frame);
        }
    }
    bot.LetGo();
    if (IsRunOn()) throw DriveError("The run never ended");
    return longest;
}

/// Lets the bot fight until the run has ended or so many seconds have passed.
void Fight(Driver& driver, double seconds) {
    Bot bot(driver);
    for (const double end = Time::UnscaledElapsed() + seconds; IsRunOn() && Time::UnscaledElapsed() < end;) bot.Act();
    bot.LetGo();
}

/// Hurries through the gates of the floors that are left, as if the hero had reached each.
void SkipFloors(Driver& driver) {
    while (IsRunOn()) {
        const Ref<GameWatcher> floor = GameWatcher::Inst;
        driver.StepWith([&] { floor->OnEnterToGate(); });
        driver.Until([&] { return !floor || floor->HasEnded(); }, "the next floor or the result");
        if (!floor) UntilPlayBegins(driver);
    }
}

/// Answers the screens after a run until the result can be confirmed.
void UntilResult(Driver& driver) {
    Bot bot(driver);
    for (int look = 0; look < kMostLooksForResult && !driver.CanTap("ResultOK"); ++look) {
        bot.AnswerScreens();
        driver.Wait(0.2f);
    }
    driver.Until([&] { return driver.CanTap("ResultOK"); }, "the result to be confirmed", 20);
}

void ConfirmResultAndGoHome(Driver& driver) {
    driver.Tap("ResultOK");
    UntilHome(driver);
    DismissPopups(driver);
}

/// Starts a run from the home scene and turns it into the one asked for before it reads the save.
void StartRunFromHome(Driver& driver, const RunSetup& setup) {
    SaveLoader::Inst->Save_StaminaChange(kRunStamina, true);
    driver.TapWhenReady("Start");
    EnterRun(driver, setup);
    UntilPlayBegins(driver);
}

/// In kilobytes, from the kernel's account of this process.
// Both figures come from one reading of the status file: read apart, the process may grow in between, and the
// resident figure then passes the peak that was read before it.
MemoryUse ReadMemoryUse(int runs) {
    std::ifstream status("/proc/self/status");
    std::optional<double> peak, resident;
    const auto megabytes = [](const std::string& line, std::string_view field) -> std::optional<double> {
        if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') return std::nullopt;
        return std::stod(line.substr(field.size() + 1)) / kKilobytesPerMegabyte;
    };
    for (std::string line; std::getline(status, line);) {
        if (auto value = megabytes(line, "VmHWM")) peak = value;
        if (auto value = megabytes(line, "VmRSS")) resident = value;
    }
    if (!peak || !resident) throw DriveError("The system does not tell the memory of the process");
    return {runs, *peak, *resident};
}

}  // namespace

std::vector<Stall> MeasureStalls(DriverOptions options, int stage) {
    options.drawEveryFrame = true;
    const RunSetup setup{.stage = stage, .gear = Gear::Max};
    std::vector<Stall> stalls;
    Driver driver(options);
    const auto note = [&](std::string moment, FrameTime longest) { stalls.push_back({std::move(moment), longest}); };
    const auto noteLongest = [&](std::string moment) { note(std::move(moment), driver.TakeLongestFrame()); };

    noteLongest("launch, to the end of the first frame");
    EnterRun(driver, setup);  // a new player goes straight into a run
    UntilPlayBegins(driver);
    noteLongest("start-up → battle");
    const RunFrames run = PlayTimed(driver);
    note("a frame that writes the run snapshot", run.snapshot);
    note("floor → floor", run.floorChange);
    note("any other frame of the run", run.play);
    UntilResult(driver);
    noteLongest("the run's end and its result");
    ConfirmResultAndGoHome(driver);
    noteLongest("battle → home");

    StartRunFromHome(driver, setup);
    noteLongest("home → battle");
    Fight(driver, kSecondsFought);
    SkipFloors(driver);
    UntilResult(driver);
    ConfirmResultAndGoHome(driver);

    SaveLoader::Inst->Save_StaminaChange(-SaveLoader::Inst->Get_StaminaData(), true);
    driver.Wait(1);
    driver.TakeLongestFrame();
    driver.JumpClock(TimeSpan::FromDays(30));
    driver.Wait(1);
    noteLongest(fmt::format("stamina catch-up after 30 days, to {}", SaveLoader::Inst->Get_StaminaData()));

    driver.Relaunch(TimeSpan::FromDays(30));
    noteLongest("launch again after 30 days away");
    UntilHome(driver);
    driver.Wait(1);
    noteLongest("start-up → home");
    return stalls;
}

std::vector<MemoryUse> MeasureMemory(DriverOptions options, int stage, int runs) {
    const RunSetup setup{.stage = stage, .gear = Gear::Max};
    std::vector<MemoryUse> uses;
    Driver driver(options);
    for (int run = 1; run <= runs; ++run) {
        if (run == 1) {
            EnterRun(driver, setup);  // a new player goes straight into a run
            UntilPlayBegins(driver);
        } else {
            StartRunFromHome(driver, setup);
        }
        PlayRun(driver);
        UntilResult(driver);
        ConfirmResultAndGoHome(driver);
        if (run == 2 || run == runs) uses.push_back(ReadMemoryUse(run));
    }
    return uses;
}

}  // namespace duskrun
