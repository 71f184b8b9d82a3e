/*
 * Kills the game at drawn moments and checks that what it had stored survives. `KillAndRelaunch`
 * starts one child process a round on the same data folder and reads JSON lines from its output.
 * `ShopUntilKilled` is the child's side: it lets the monkey play, prints a ledger of the save at a
 * relaunch and after each write it notices, and kills its own process when the moment comes. Each
 * ledger is compared with the one before it, across the kill too, and a failed check throws
 * `DriveError`.
 */
#include "drive/kills.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <set>

#include <fmt/ranges.h>

#include "data/data_base.h"
#include "drive/home_setup.h"
#include "drive/monkey.h"
#include "drive/save_check.h"
#include "persistence/save_loader.h"
#include "persistence/store/save_file.h"
#include "services/analytics/event_journal.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

using Json = nlohmann::json;
using WallClock = std::chrono::steady_clock;

/// Game seconds, which pass as the game steps its frames.
constexpr float kLaunchSeconds = 60;
/// A shopper that has not come to the moment of its kill in this many minutes of play has stopped saving.
constexpr double kMostMinutes = 60;
/// A kill between saves falls up to this many frames after one.
constexpr int kMostFramesAfterASave = 600;
/// Only a hung shopper says nothing for this long; the slowest build on a busy machine writes a line in seconds.
constexpr std::chrono::minutes kHangingAfter{10};

/// The coins and gems that the tables give for each reward, by item id. Items of chance and equipment are left out.
class Pays {
public:
    // Sums what one reward gives of each currency: columns of 10 and 20 gems come to 30. A reward
    // that gives neither coins nor gems still gets an empty entry, which `CheckPays` does not
    // count as held.
    void Add(const std::string& reward, int itemId, int count) {
        Json& pay = pays_[reward];
        if (!pay.is_object()) pay = Json::object();
        if (itemId != DataBase::COIN_ID && itemId != DataBase::GEM_ID) return;
        const std::string item = std::to_string(itemId);
        pay[item] = pay.value(item, 0) + count;
    }
    Json Take() { return std::move(pays_); }

private:
    Json pays_ = Json::object();
};

/// What a save says about the rewards: what the player holds, which rewards are marked as taken, and what each pays.
Json Ledger(const PlayerSaveData& record, std::string_view kind) {
    const DataBase& tables = *DataBase::Inst;
    Pays pays;
    Json holdings = Json::object();
    for (const auto& stack : record.S_ItemDatas) holdings[std::to_string(stack->itemId)] = stack->count;
    Json pieces = Json::array();
    for (const auto& piece : record.S_EquipItemDatas) pieces.push_back(piece->id);
    // Pieces and points count as holdings, so that a reward paid in equipment or points also shows
    // as a change in `CheckStep`.
    holdings["pieces"] = pieces;
    holdings["points"] = {record.dailyMissionPoint, record.weeklyMissionPoint};

    // The first word of each name is its kind, and `IsLasting` and `IsPaidByItsMark` test for it,
    // so a renamed prefix must be changed there too. A set gives each reward once, in a fixed
    // order.
    std::set<std::string> taken;
    for (const auto& chest : record.S_StageRewardGetDatas) {
        if (chest->getState != S_StageRewardGetData::kOpened) continue;
        const std::string reward = fmt::format("chest {}", chest->stageRewardNum);
        taken.insert(reward);
        for (const StageRewardData* row :
             tables.mSO_StageData.Get_StageRewardData(chest->Stage(), chest->Level(), chest->RewardNum()))
            pays.Add(reward, row->itemID, row->count);
    }
    for (const auto& mission : record.S_missionDatas) {
        if (mission->missionState == MissionStateType::ClearClaim) taken.insert("mission " + mission->missionId);
    }
    for (const auto& chest : record.S_missionRewardDatas) {
        if (chest->rewardState != S_MissionRewardData::kOpened) continue;
        const std::string reward = fmt::format("points {}", chest->rewardId);
        taken.insert(reward);
        if (const MissionReward* row = tables.mSO_Mission.missionRewards.First(&MissionReward::id, chest->rewardId)) {
            pays.Add(reward, row->itemID_1, row->itemCount_1);
            pays.Add(reward, row->itemID_2, row->itemCount_2);
            pays.Add(reward, row->itemID_3, row->itemCount_3);
        }
    }
    for (const auto& achievement : record.S_AchieveRewardDatas) {
        if (!achievement->hasObtained) continue;
        const std::string reward = fmt::format("achievement {}", achievement->achieveId);
        taken.insert(reward);
        if (const AchieveData* row = tables.mSO_Achieve.AchieveDatas.First(&AchieveData::id, achievement->achieveId))
            pays.Add(reward, DataBase::GEM_ID, row->reward);
    }
    for (const auto& day : record.startDash7DayCarnivalStateData.stateDatas) {
        if (!day->isReceived) continue;
        const std::string reward = fmt::format("event {}", day->id);
        taken.insert(reward);
        pays.Add(reward, DataBase::GEM_ID, tables.mSO_StartDashMission.GetGemAmount(day->id));
    }
    Json clears = Json::object();
    for (const auto& stage : record.S_StageDatas) clears[std::to_string(stage->stageNum)] = stage->clearLevel;
    return {{"kind", kind},     {"holdings", holdings},           {"taken", taken},     {"pays", pays.Take()},
            {"clears", clears}, {"plays", record.totalPlayCount}, {"rank", record.rank}};
}

// `endl` flushes, which matters here: a line left in the buffer would be lost when the process is
// killed.
void Print(const Json& line) { std::cout << line.dump() << std::endl; }

/// Rewards that no day or week reset takes back: every later save must show them taken still.
bool IsLasting(const std::string& reward) { return reward.starts_with("chest") || reward.starts_with("achievement"); }

/// A claimed mission is its points: they are counted from the claims.
bool IsPaidByItsMark(const std::string& reward) { return reward.starts_with("mission"); }

}  // namespace

// Checks that newly taken rewards did not pay more than their rows say, and returns how many of
// them pay coins or gems. Rewards worth 30 and 20 gems owe 50: from 100 gems a save of 150 passes
// and one of 160 throws. A gain below what is owed passes, because some may have been spent
// between the two saves. An item that no row owes is not looked at.
int CheckPays(const Json& before, const Json& after, const std::vector<std::string>& newlyTaken,
              std::string_view when) {
    Json owed = Json::object();
    int held = 0;
    for (const std::string& reward : newlyTaken) {
        const Json pay = after["pays"].value(reward, Json::object());
        if (!pay.empty()) ++held;
        for (const auto& [item, count] : pay.items()) owed[item] = owed.value(item, 0) + count.get<int>();
    }
    for (const auto& [item, count] : owed.items()) {
        const int gained = after["holdings"].value(item, 0) - before["holdings"].value(item, 0);
        if (gained > count.get<int>()) {
            throw DriveError(fmt::format("{}: the rows give {} of item {} for {}, and the save gained {}", when,
                                         count.get<int>(), item, fmt::join(newlyTaken, ", "), gained));
        }
    }
    return held;
}

namespace {

// Counts over all rounds. `writes` counts the stored ledgers compared, not the writes to disk, as
// several writes within a frame give one ledger.
struct Tally {
    int writes = 0;
    int rewardsTaken = 0;
    int paysHeld = 0;
    int spends = 0;
    int piecesMerged = 0;
    int runsStarted = 0;
};

/// Between two saves of one record: a reward marked taken must be paid in the same write, and a lasting one stays.
void CheckStep(const Json& before, const Json& after, std::string_view when, Tally& tally) {
    const std::set<std::string> was = before["taken"], is = after["taken"];
    for (const std::string& reward : was) {
        // Only the lasting kinds are held to this: a mission, a points chest or an event reward
        // may vanish from the set without an error.
        if (IsLasting(reward) && !is.contains(reward))
            throw DriveError(fmt::format("{}: {} is no longer taken", when, reward));
    }
    std::vector<std::string> newlyTaken;
    // True as long as the new rewards are missions only, and so also when there are none. A
    // mission together with a chest makes it false, and then some holding must have changed.
    bool isPaidByTheMark = true;
    for (const std::string& reward : is) {
        if (was.contains(reward)) continue;
        newlyTaken.push_back(reward);
        isPaidByTheMark = isPaidByTheMark && IsPaidByItsMark(reward);
    }
    if (!isPaidByTheMark && before["holdings"] == after["holdings"])
        throw DriveError(
            fmt::format("{}: a save marks {} taken but pays nothing with it", when, fmt::join(newlyTaken, ", ")));
    tally.paysHeld += CheckPays(before, after, newlyTaken, when);
    tally.rewardsTaken += static_cast<int>(newlyTaken.size());
    for (const char* currency : {"1100", "1101"}) {
        if (after["holdings"].value(currency, 0) < before["holdings"].value(currency, 0)) ++tally.spends;
    }
    if (after["holdings"]["pieces"].size() < before["holdings"]["pieces"].size()) ++tally.piecesMerged;
    if (after["plays"] > before["plays"]) ++tally.runsStarted;
}

/// A relaunch keeps what the last save that the killed game wrote had reached.
void CheckProgress(const Json& stored, const Json& loaded, std::string_view when) {
    if (loaded["plays"] < stored["plays"] || loaded["rank"] < stored["rank"])
        throw DriveError(fmt::format("{}: the count of runs or the rank went back", when));
    for (const auto& [stage, level] : stored["clears"].items()) {
        // A stage missing from the loaded record counts as -1, so that losing one with a clear
        // level of 0 is noticed.
        if (loaded["clears"].value(stage, -1) < level)
            throw DriveError(fmt::format("{}: the clear of stage {} was lost", when, stage));
    }
}

// Owns one child process and the reading end of its output. `NextLine` is called until it returns
// none, then `AwaitItsKill`. If the object goes out of scope earlier, its destructor kills the
// child and reaps it, so a failed check does not leave it running.
class Shopper {
public:
    Shopper(const std::filesystem::path& self, const std::filesystem::path& dataDir, std::uint32_t seed, bool isFresh,
            const KillMoment& moment) {
        int pipeEnds[2];
        // Both ends close on exec, so the child keeps only the copy that the `adddup2` action
        // makes as its standard output.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw DriveError("No pipe for the shopper");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{self.string(),        "shopper",    "--seed",
                                      std::to_string(seed), "--data-dir", dataDir.string()};
        if (isFresh) args.emplace_back("--fresh");
        for (const auto& [option, count] : {std::pair{"--kill-at-step", moment.step},
                                            {"--kill-after-saves", moment.saves},
                                            {"--kill-after-frames", moment.frames}}) {
            args.insert(args.end(), {option, std::to_string(count)});
        }
        std::vector<char*> argv;
        // The pointers lead into the strings of `args`, so nothing may be added to `args` from
        // here on.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int failure = posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its writing end, or `read` would not report the end of the
        // output after the child has died.
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
        if (failure != 0) throw DriveError(fmt::format("Could not start {}", self.string()));
    }
    Shopper(const Shopper&) = delete;
    Shopper& operator=(const Shopper&) = delete;
    ~Shopper() {
        if (pid_ > 0) Kill();
        close(output_);
    }

    /// The next whole line it wrote, or none once it has ended. Throws when it failed, or seems to hang.
    std::optional<Json> NextLine() {
        const auto deadline = WallClock::now() + kHangingAfter;
        for (;;) {
            // One read may bring several lines or part of one, so the buffer is searched first,
            // and what follows the line break is kept for the next call.
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                Json line = Json::parse(buffer_.substr(0, end));
                buffer_.erase(0, end + 1);
                if (line.contains("error")) throw DriveError("The shopper failed: " + line["error"].get<std::string>());
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WallClock::now()).count();
            if (left <= 0) throw DriveError("The shopper has said nothing for ten minutes");
            pollfd ready{.fd = output_, .events = POLLIN};
            // A timeout or an interrupted wait goes round again, where the deadline decides. The
            // deadline is for the whole line: part of one does not extend it.
            if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
            char bytes[4096];
            const ssize_t count = read(output_, bytes, sizeof bytes);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return std::nullopt;  // a torn last line is lost with its process
            buffer_.append(bytes, static_cast<size_t>(count));
        }
    }

    /// Waits for it to end, as it does once its moment has come. Throws unless it was killed.
    void AwaitItsKill() {
        int status = 0;
        waitpid(pid_, &status, 0);
        // The process is reaped, so its number may be used again; -1 keeps the destructor from
        // killing another process that has it.
        pid_ = -1;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw DriveError("The shopper ended before it was killed");
    }

    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffer_;
};

}  // namespace

// Does not return: the process kills itself at its moment, or the function throws. The moment is
// either a write step, counted over the save file and its backup, or a number of frames after a
// number of saves. The hooks hold references to the locals here, which are declared before the
// driver and so outlive it.
void ShopUntilKilled(DriverOptions options, bool isFresh, const KillMoment& moment) {
    if (isFresh) options.settings.scene = kHomeScene;
    const std::filesystem::path file = options.settings.dataDir / SaveLoader::path_playerData;
    std::filesystem::file_time_type lastWrite{};
    bool hasLoaded = false;
    // The count of the game's own work starts when it begins to shop, so that the same moment is the same in any build.
    bool isCounting = false;
    int steps = 0, saves = 0, framesAfter = 0;
    const auto die = [] { kill(getpid(), SIGKILL); };
    SaveFile::onWriteStep = [&](const std::filesystem::path& path, WriteStep step) {
        const bool isTheFile = path.filename() == file.filename();
        if (!isCounting || (!isTheFile && path.filename() != file.filename().string() + ".bac")) return;
        // Counting starts at 1, so a `step` of 0 never matches and leaves the kill to the frame
        // count.
        if (++steps == moment.step) {
            // Only the backup's replacement ends a save.
            Print({{"killedInASave", !isTheFile && step == WriteStep::Replaced ? 0 : 1}});
            die();
        }
        if (isTheFile && step == WriteStep::Replaced) ++saves;
    };
    options.afterEachFrame = [&] {
        if (!SaveLoader::Inst || !SaveLoader::Inst->playerSaveData_Loaded) return;
        // The record as this launch found it comes first, before anything that it stores.
        if (!std::exchange(hasLoaded, true) && !isFresh)
            Print(Ledger(*SaveLoader::Inst->playerSaveData_Loaded, "loaded"));
        std::error_code error;
        const auto written = std::filesystem::last_write_time(file, error);
        // `lastWrite` starts at the clock's epoch, so the first look prints the file as it stands.
        // The ledger is made from the record read back from the data folder, not from the one in
        // memory.
        if (!error && written != lastWrite) {
            lastWrite = written;
            Print(Ledger(StoredRecord(options.settings.dataDir, SaveLoader::Inst->SaveStoreSettings()), "stored"));
        }
        // With 2 saves and 300 frames, the frame in which the second save is made counts as the
        // first, and the kill comes on the 300th. With 0 saves the frames count from the start of
        // the shopping.
        if (isCounting && saves >= moment.saves && ++framesAfter == moment.frames) die();
    };
    Driver driver(options);
    driver.Until([] { return SaveLoader::Inst && SaveLoader::Inst->playerSaveData_Loaded; }, "the save to load",
                 kLaunchSeconds);
    if (isFresh) EnterRichHome(driver);
    isCounting = true;
    if (RunMonkey(driver, kMostMinutes, options.seed).stuck) throw DriveError("The shopper found nothing to do");
    throw DriveError(fmt::format("The shopper played {} minutes and wrote {} saves, and its kill did not come",
                                 kMostMinutes, saves));
}

nlohmann::ordered_json KillAndRelaunch(const std::filesystem::path& self, const KillOptions& options) {
    std::mt19937 dice(options.seed);
    // The bounds are inclusive and must be in order, so `mostSaves` has to be at least 1.
    const auto draw = [&dice](int least, int most) { return std::uniform_int_distribution(least, most)(dice); };
    Tally tally;
    int killsInASave = 0;
    std::optional<Json> lastStored;
    // One launch more than there are kills: with 3 kills, round 0 starts fresh, rounds 1 to 3
    // begin by checking what the kill before them left, and round 3 stops there. Leaving the loop
    // destroys that last shopper, so it no longer writes when the journal is read.
    for (int round = 0; round <= options.kills; ++round) {
        const std::string when = round == 0 ? "before the first kill" : fmt::format("after kill {}", round);
        KillMoment moment;
        if (draw(0, 1) == 0) {
            moment.step = draw(1, KillMoment::kStepsOfASave * options.mostSaves);
        } else {
            moment.saves = draw(0, options.mostSaves - 1);
            moment.frames = draw(1, kMostFramesAfterASave);
        }
        Shopper shopper(self, options.dataDir, options.seed * 1000 + static_cast<std::uint32_t>(round), round == 0,
                        moment);
        std::optional<Json> line = shopper.NextLine();
        if (!line) throw DriveError(fmt::format("{}: the game did not load its save", when));
        if (round > 0) {
            if ((*line)["kind"] != "loaded")
                throw DriveError(fmt::format("{}: the game stored before it loaded", when));
            CheckProgress(*lastStored, *line, when);
            // The kill may come after the file was replaced but before its ledger was printed. The
            // loaded record is then ahead of the last stored line, so it is checked as an ordinary
            // step and not for being equal.
            CheckStep(*lastStored, *line, when, tally);
            if (round == options.kills) break;
        }
        Json previous = *line;
        while ((line = shopper.NextLine())) {
            if (line->contains("killedInASave")) {
                // This line is no ledger and must not become `previous`. It adds 1 for a kill with
                // the save half done and 0 for one right at its end.
                killsInASave += (*line)["killedInASave"].get<int>();
                continue;
            }
            CheckStep(previous, *line, when, tally);
            previous = *line;
            ++tally.writes;
        }
        shopper.AwaitItsKill();
        lastStored = previous;
    }
    const EventJournal::Contents journal = EventJournal::Read(options.dataDir / EventJournal::kFileName);
    return {{"kills", options.kills},
            {"killsInASave", killsInASave},
            {"writes", tally.writes},
            {"rewardsTaken", tally.rewardsTaken},
            {"paysHeld", tally.paysHeld},
            {"spends", tally.spends},
            {"merges", tally.piecesMerged},
            {"runsStarted", tally.runsStarted},
            {"journalEvents", journal.events.size()},
            {"tornJournalLines", journal.tornLines}};
}

}  // namespace duskrun
