#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>

#include "drive/temporary_folder.h"
#include "engine/core/files.h"
#include "persistence/store/save_cipher.h"
#include "persistence/store/save_error.h"
#include "persistence/store/save_file.h"
#include "services/clock/file_descriptor.h"
#include "services/clock/ntp_date.h"
#include "support/folder_holder.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(SaveCipher, HidesTheTextBehindAFreshIvAndNoticesEveryChange) {
    const std::string sealed = EncryptSave("coins: 500", "lantern");
    EXPECT_EQ(DecryptSave(sealed, "lantern"), "coins: 500");
    EXPECT_THAT(sealed, Not(HasSubstr("coins")));
    EXPECT_NE(sealed, EncryptSave("coins: 500", "lantern"));

    EXPECT_THROW(DecryptSave(sealed, "candle"), SaveError);
    EXPECT_THROW(DecryptSave(sealed + "x", "lantern"), SaveError);
    for (size_t at = 0; at < sealed.size(); ++at) {
        std::string altered = sealed;
        altered[at] ^= 1;
        EXPECT_THROW(DecryptSave(altered, "lantern"), SaveError) << at;
        EXPECT_THROW(DecryptSave(sealed.substr(0, at), "lantern"), SaveError) << at;
    }
}

// A file of JSON holds only UTF-8. A text that is not must be refused on its own, or it would stay in the file's
// content and make every later write fail.
TEST(SaveFile, RefusesATextThatIsNotUtf8AndGoesOnWriting) {
    const TemporaryFolder folder;
    for (const SaveFileSettings& settings : {SaveFileSettings{}, SaveFileSettings{"lantern"}}) {
        const fs::path path = folder.Path() / (settings.password ? "sealed" : "plain");
        SaveFile file(path, settings);
        file.Write("coins", "500");
        EXPECT_THROW(file.Write("name", "\xE3\x81"), SaveError);
        EXPECT_THROW(file.Write("\xFF", "1"), SaveError);
        file.Write("gems", "20");

        SaveFile reader(path, settings);
        EXPECT_EQ(reader.Read("coins"), "500");
        EXPECT_EQ(reader.Read("gems"), "20");
        EXPECT_FALSE(reader.HasKey("name"));
    }
}

/// While it exists, no file of this process can grow past a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{100, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, handlerBefore_);
    }

private:
    rlimit before_{};
    sighandler_t handlerBefore_ = signal(SIGXFSZ, SIG_IGN);
};

class StoreTest : public SaveTest {
protected:
    fs::path BackupPath() const { return SavePath().string() + ".bac"; }
    fs::path OlderPath() const { return folder.Path() / SaveLoader::path_playerData_old; }

    void SaveRank(int rank) {
        Player().rank = rank;
        Save().Save();
    }

    void WriteOlderFile(int rank) {
        PlayerSaveData record;
        record.rank = rank;
        SaveFile older(OlderPath(), {});
        older.Write(SaveLoader::key_playerSaveData, ToRecordText(record));
        older.CreateBackup();
    }

    std::vector<std::string> FilesKeptAside() const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().string().find(".unreadable-") != std::string::npos) contents.push_back(ReadFile(entry));
        }
        return contents;
    }

    /// Answers what the file holds afterwards.
    std::string Damage(const fs::path& path) {
        std::string bytes = ReadFile(path);
        const size_t at = random() % bytes.size();
        if (random() % 3 == 0) {
            bytes.resize(at);
        } else {
            bytes[at] ^= static_cast<char>(1 + random() % 255);
        }
        WriteFileAtomically(path, bytes);
        return bytes;
    }

    /// Saves again and again, and kills itself at this step of its writes, counted from 1.
    [[noreturn]] static void SaveUntilKilledAt(int step) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int steps = 0;
        SaveFile::onWriteStep = [&](const fs::path&, WriteStep) {
            if (++steps == step) kill(getpid(), SIGKILL);
        };
        while (true) {
            Player().totalEndCount = ++Player().totalPlayCount;
            Save().Save();
        }
    }

    std::mt19937 random{5};
};

TEST_F(StoreTest, AGoodCopyIsUsedWhenThereIsOneAndDamagedOnesAreKept) {
    for (int round = 0; round < 18; ++round) {
        const bool damageFile = round % 3 != 0;
        const bool damageBackup = round % 3 != 1;
        SaveRank(10 + round);
        Quit();
        std::vector<std::string> damaged;
        if (damageFile) damaged.push_back(Damage(SavePath()));
        if (damageBackup) damaged.push_back(Damage(BackupPath()));

        Launch();
        const int expectedRank = damageFile && damageBackup ? 1 : 10 + round;
        EXPECT_EQ(Player().rank, expectedRank) << round;
        EXPECT_EQ(Stored().rank, expectedRank) << round;
        EXPECT_TRUE(fs::exists(BackupPath()));
        EXPECT_THAT(FilesKeptAside(), testing::IsSupersetOf(damaged)) << round;
    }
}

TEST_F(StoreTest, AWrongPasswordDestroysNothingAndIsNeverLogged) {
    SaveRank(7);
    const std::string original = ReadFile(SavePath());
    settings.savePassword = "wrongpassword1";
    const LogListener listener([](LogLevel, std::string_view line) { EXPECT_THAT(line, Not(HasSubstr("password1"))); });
    Launch();
    EXPECT_EQ(Player().rank, 1);
    EXPECT_THAT(FilesKeptAside(), Contains(original));
}

// A record that is sound but for one moment keeps everything else, whether the backup holds the same moment or an
// older record: the file is the newest, and only the one field is set to what its readers take for nothing yet.
TEST_F(StoreTest, AnUnreadableStoredDateIsRepairedAndTheRecordKept) {
    const auto isNearNow = [&](DateTime moment) { return std::abs((moment - clock.Now()).TotalSeconds()) < 60; };
    struct Field {
        const char* name;
        std::string& (*field)(PlayerSaveData&);
        std::function<bool(const std::string&)> isSound;
    };
    const Field fields[] = {
        {"dayParameterInitializeDate", [](PlayerSaveData& p) -> std::string& { return p.dayParameterInitializeDate; },
         [&](const std::string& text) { return isNearNow(FromTickText(text)); }},
        {"patrolRewardGetTime", [](PlayerSaveData& p) -> std::string& { return p.patrolRewardGetTime; },
         [&](const std::string& text) { return isNearNow(FromTickText(text)); }},
        {"staminaRecoveryStartTime", [](PlayerSaveData& p) -> std::string& { return p.staminaRecoveryStartTime; },
         [&](const std::string& text) { return isNearNow(FromDateText(text)); }},
        {"freeRareGachaGetTime", [](PlayerSaveData& p) -> std::string& { return p.freeRareGachaGetTime; },
         [](const std::string& text) { return text == EarliestDateText(); }},
        {"freeNormalGachaGetTime", [](PlayerSaveData& p) -> std::string& { return p.freeNormalGachaGetTime; },
         [](const std::string& text) { return text == EarliestDateText(); }},
        {"startDash7DayCarnivalData.startTime",
         [](PlayerSaveData& p) -> std::string& { return p.startDash7DayCarnivalData.startTime; },
         [](const std::string& text) { return text == ToDateText(FromTickText(Player().installtime)); }},
    };
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    clock.Jump(TimeSpan::FromHours(5));  // so that now, the install and the record's own moments all differ
    for (const bool inBoth : {true, false}) {
        for (const char* bad : {"", "soon", "2026/13/45 99:99:99", "-1"}) {
            for (const Field& field : fields) {
                SCOPED_TRACE(fmt::format("{} \"{}\" in {}", field.name, bad, inBoth ? "both copies" : "the file"));
                SaveRank(7);
                PlayerSaveData broken = Player();
                broken.rank = 99;
                broken.S_ItemDatas.front()->count = 1234;
                field.field(broken) = bad;
                SaveFile file(SavePath(), {settings.savePassword});
                file.Write(SaveLoader::key_playerSaveData, ToRecordText(broken));
                if (inBoth) file.CreateBackup();
                warnings.clear();
                Launch();

                EXPECT_TRUE(field.isSound(field.field(Player()))) << field.field(Player());
                PlayerSaveData expected = broken;
                field.field(expected) = field.field(Player());
                EXPECT_EQ(ToRecordText(Player()), ToRecordText(expected));
                EXPECT_THAT(warnings, Contains(HasSubstr(field.name)));
                EXPECT_THAT(FilesKeptAside(), testing::IsEmpty());
            }
        }
    }
}

// The record's own default for the patrol time is date text, which is what a record without the field reads as.
TEST_F(StoreTest, APatrolTimeInDateTextIsReadAsTheSameMoment) {
    PlayerSaveData record = Player();
    record.rank = 4;
    record.patrolRewardGetTime = "2024/05/01 10:00:00";
    SaveFile(SavePath(), {settings.savePassword}).Write(SaveLoader::key_playerSaveData, ToRecordText(record));
    Launch();
    EXPECT_EQ(Player().rank, 4);
    EXPECT_EQ(FromTickText(Player().patrolRewardGetTime), DateTime::From(2024, 5, 1, 10));
}

TEST_F(StoreTest, AKilledGameComesBackWithTheRecordFromBeforeOrAfterItsSave) {
    // A save writes the file and then its backup, each in three steps: half of it, all of it, and the rename. The
    // kill falls at any of them, in the first or the second save.
    constexpr int kStepsOfASave = 6;
    for (int round = 0; round < 200; ++round) {
        const int before = Player().totalPlayCount;
        const int step = 1 + static_cast<int>(random() % (2 * kStepsOfASave));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilledAt(step);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

        SaveLoader::Inst->GetNode().Destroy();
        Step();
        Node::Create("SaveLoader").Add<SaveLoader>().password = settings.savePassword;
        const int saves = (step - 1) / kStepsOfASave + ((step - 1) % kStepsOfASave >= 2 ? 1 : 0);
        ASSERT_EQ(Player().totalPlayCount, before + saves) << "killed at step " << step;
        ASSERT_EQ(Player().totalEndCount, Player().totalPlayCount);
    }
    EXPECT_THAT(FilesKeptAside(), testing::IsEmpty());
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_THAT(entry.path().string(), Not(HasSubstr(".tmp-"))) << "a killed write leaves its temporary file";
    }
}

// A temporary file beside the save is another game's write in progress while that game holds the folder.
TEST_F(StoreTest, TheSweepOfKilledWritesSparesThoseOfAGameThatHoldsTheFolder) {
    Quit();
    const fs::path temporary = SavePath().string() + ".tmp-Ab12Cd";
    WriteFileAtomically(temporary, "half a save");
    FolderHolder other(folder.Path());
    Launch();
    SaveRank(3);
    EXPECT_TRUE(fs::exists(temporary));

    other.Kill();
    Launch();
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(Player().rank, 3);
}

TEST_F(StoreTest, AFullDiskLeavesTheLastGoodSaveAndTheChangeGoesOutLater) {
    SaveRank(3);
    {
        const FullDisk full;
        SaveRank(4);
    }
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Stored().rank, 3);
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_THAT(entry.path().string(), Not(HasSubstr(".tmp"))) << "a failed write leaves its temporary file";
    }

    Save().Save_GamePlayTotalCount();
    EXPECT_EQ(Stored().rank, 4);
}

// A fixed name for the temporary file could be taken by anything, and then no save would ever get through.
TEST_F(StoreTest, SavesGetThroughWhateverHoldsTheNamesBesideTheFile) {
    for (const char* taken : {".tmp", ".bac.tmp"}) {
        fs::create_directory(SavePath().string() + taken);
    }
    SaveRank(6);
    EXPECT_EQ(Stored().rank, 6);
    Launch();
    EXPECT_EQ(Player().rank, 6);
    EXPECT_TRUE(fs::is_directory(SavePath().string() + ".tmp"));
}

// A stamp ahead of the clock, from a clock set back or a time forged far ahead, must neither pay the day again nor hold
// it still: it comes back to now, and the next day turns once.
TEST_F(StoreTest, AStampAheadOfTheClockPaysNoDayAndTheNextDayTurnsOnce) {
    const auto useUpTheDay = [] {
        Player().quickPatrolGetCount = 2;
        Player().isShowGachaPopAd = false;
        Save().Save_MissionCount("day_Patrol", 1);
        Save().Save_MissionCount("week_DefeatBoss", 1);
        Save().Save();
    };
    int days = 0;
    // Answers how many days turned.
    const auto relaunch = [&] {
        Launch();
        const int turned = Player().achieveStatistics.loginDays - days;
        days += turned;
        const auto isCounted = [](const char* key) {
            return FindRecord(Player().S_missionDatas, &S_MissionData::missionId, key) != nullptr;
        };
        EXPECT_EQ(Player().startDash7DayCarnivalData.loginCount, 1 + days);
        EXPECT_THAT(
            (std::vector{Player().quickPatrolGetCount == 0, Player().isShowGachaPopAd, !isCounted("day_Patrol")}),
            testing::Each(turned == 1));
        EXPECT_TRUE(isCounted("week_DefeatBoss")) << "no Sunday is passed";
        EXPECT_EQ(Stored().dayParameterInitializeDate, Player().dayParameterInitializeDate);
        EXPECT_LE(FromTickText(Player().dayParameterInitializeDate), clock.Now());
        return turned;
    };
    const auto expectTheNextDayToTurnOnce = [&] {
        const DateTime boundary = SaveLoader::GetNextDayBoundary(clock.Now());
        clock.Jump(boundary - clock.Now() - TimeSpan::FromSeconds(10));
        useUpTheDay();
        EXPECT_EQ(relaunch(), 0) << "before the boundary";
        clock.Jump(TimeSpan::FromSeconds(20));
        useUpTheDay();
        EXPECT_EQ(relaunch(), 1) << "at the boundary";
        useUpTheDay();
        EXPECT_EQ(relaunch(), 0) << "again after it";
    };

    const std::vector<std::vector<TimeSpan>> setBacks = {
        {TimeSpan::FromMinutes(1)},
        {TimeSpan::FromSeconds(5)},
        {TimeSpan::FromMinutes(1), TimeSpan::FromMinutes(1), TimeSpan::FromMinutes(1)},
    };
    // Each begins just after a day has turned.
    for (const auto& steps : setBacks) {
        SCOPED_TRACE(fmt::format("{} steps back from {}", steps.size(), ToDateText(clock.Now())));
        for (const TimeSpan step : steps) {
            clock.Jump(TimeSpan{-step.ticks});
            EXPECT_GT(FromTickText(Player().dayParameterInitializeDate), clock.Now());
            useUpTheDay();
            EXPECT_EQ(relaunch(), 0);
        }
        expectTheNextDayToTurnOnce();
    }

    SCOPED_TRACE("forged far ahead");
    useUpTheDay();
    Player().dayParameterInitializeDate = ToTickText(clock.Now().AddDays(3000));
    Save().Save();
    EXPECT_EQ(relaunch(), 0);
    EXPECT_NEAR((FromTickText(Player().dayParameterInitializeDate) - clock.Now()).TotalSeconds(), 0, 60);
    expectTheNextDayToTurnOnce();
}

// Until the time server answers, the clock stands before any stamp, which must not pass for a stamp from a wrong time.
TEST_F(StoreTest, ARecordReadBeforeTheClockIsKnownKeepsItsDay) {
    Player().quickPatrolGetCount = 2;
    Save().Save();
    const PlayerSaveData before = Stored();

    const FileDescriptor silent(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(silent.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    settings.timeServer = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    Launch();
    ASSERT_FALSE(NtpDate::Inst->IsConnectNetwork());

    EXPECT_EQ(Player().quickPatrolGetCount, 2);
    EXPECT_EQ(Player().dayParameterInitializeDate, before.dayParameterInitializeDate);
    EXPECT_EQ(Player().achieveStatistics.loginDays, before.achieveStatistics.loginDays);
    EXPECT_EQ(Stored().dayParameterInitializeDate, before.dayParameterInitializeDate);
}

TEST_F(StoreTest, ASelectionWithoutAStageOrAnIconFallsBackToTheHighestOpenStage) {
    const auto relaunchWith = [&](int selected) {
        Player().selectedStageNum = selected;
        Save().Save();
        Launch();
        return Player().selectedStageNum;
    };
    for (const int bad : {0, -1, 8, 9999}) EXPECT_EQ(relaunchWith(bad), 1) << bad;
    for (const int cleared : {1, 2}) Save().Get_stageData(cleared)->clearLevel = 0;
    EXPECT_EQ(relaunchWith(8), 3);
    EXPECT_EQ(relaunchWith(2), 2);
    EXPECT_EQ(Player().S_StageDatas.size(), Tables().mSO_StageData.stageDatas.size());  // no record for a bad stage

    // The tables may lack the selected stage's icon too.
    Rows<StageIconSetting>& icons = Tables().mSO_StageData.stageIconSettings;
    std::vector<StageIconSetting> kept;
    for (const StageIconSetting& icon : icons) {
        if (icon.stageIndex != 3) kept.push_back(icon);
    }
    icons.Replace(std::move(kept));
    Player().selectedStageNum = 3;
    Save().Save();
    Save().playerSaveData_Loaded = nullptr;
    EXPECT_EQ(Save().Load_PlayerSaveData()->selectedStageNum, 2);
}

TEST_F(StoreTest, LoadingAgainKeepsTheLiveRecordAndItsUnsavedChanges) {
    const auto held = Save().playerSaveData_Loaded;
    Save().SaveAchieve_ChargeTotal();
    EXPECT_EQ(Save().Load_PlayerSaveData(), held);
    EXPECT_EQ(held->achieveStatistics.chargeTotal, 1);
}

TEST_F(StoreTest, TheOlderFileWinsOnceAndSparesTheSettings) {
    Save().Save_SettingChange(SettingType::BGM, false);
    WriteOlderFile(12);
    Launch();
    EXPECT_FALSE(fs::exists(OlderPath()));
    EXPECT_FALSE(fs::exists(OlderPath().string() + ".bac"));

    Launch();
    EXPECT_EQ(Player().rank, 12);
    EXPECT_FALSE(Save().Settings().BGM);
}

TEST_F(StoreTest, TheCurrentFileIsKeptBeforeTheOlderOneReplacesIt) {
    SaveRank(30);
    const std::string current = ReadFile(SavePath());
    WriteOlderFile(12);
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    Launch();
    EXPECT_EQ(Player().rank, 12);
    EXPECT_EQ(ReadFile(SavePath().string() + ".replaced-1"), current);
    EXPECT_THAT(warnings, Contains(HasSubstr(".replaced-1")));
}

/// The file cannot be deleted or changed, not even by the superuser, for as long as this exists.
class Undeletable {
public:
    explicit Undeletable(const fs::path& path) : path_(path) { isSet_ = SetFlag(true); }
    ~Undeletable() {
        if (isSet_) SetFlag(false);
    }
    bool IsSet() const { return isSet_; }

private:
    bool SetFlag(bool on) const {
        const int descriptor = open(path_.c_str(), O_RDONLY);
        int flags = 0;
        const bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                          (flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                           ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
        if (descriptor >= 0) close(descriptor);
        return done;
    }

    fs::path path_;
    bool isSet_ = false;
};

TEST_F(StoreTest, AnOlderFileThatCannotBeDeletedIsMovedInOnlyOnce) {
    WriteOlderFile(12);
    const Undeletable stuck(OlderPath());
    if (!stuck.IsSet()) GTEST_SKIP() << "this file system cannot make a file undeletable";
    Launch();
    EXPECT_EQ(Player().rank, 12);
    EXPECT_TRUE(fs::exists(OlderPath()));

    SaveRank(20);
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        EXPECT_EQ(Player().rank, 20);
    }
    EXPECT_THAT(warnings, Contains(HasSubstr("left alone")));
}

// A restored backup or a synced folder can bring the older file back long after it was moved in.
TEST_F(StoreTest, AnOlderFileThatComesBackAfterItsMoveIsLeftAlone) {
    WriteOlderFile(12);
    Launch();
    ASSERT_EQ(Player().rank, 12);
    ASSERT_FALSE(fs::exists(OlderPath()));

    SaveRank(20);
    WriteOlderFile(5);
    const std::string older = ReadFile(OlderPath());
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    Launch();
    EXPECT_EQ(Player().rank, 20);
    EXPECT_EQ(Stored().rank, 20);
    EXPECT_EQ(ReadFile(OlderPath()), older);
    EXPECT_TRUE(fs::exists(OlderPath().string() + ".bac"));
    EXPECT_THAT(warnings, Contains(HasSubstr("left alone")));
}

TEST_F(StoreTest, TheOlderFileStaysUntilItsRecordHasBeenWritten) {
    WriteOlderFile(12);
    {
        const FullDisk full;
        Launch();
    }
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_TRUE(fs::exists(OlderPath()));

    Save().Save();
    EXPECT_FALSE(fs::exists(OlderPath()));
    EXPECT_EQ(Stored().rank, 12);
}

TEST_F(StoreTest, AnUnreadableOlderFileIsLeftAlone) {
    SaveRank(5);
    WriteFileAtomically(OlderPath(), "not a save");
    Launch();
    EXPECT_EQ(Player().rank, 5);
    EXPECT_EQ(ReadFile(OlderPath()), "not a save");
}

// Whatever stands at a save's name, the launch must end: a pipe would wait for a writer for good, and a device or a
// huge file would be read until the memory ran out. A copy of the save is set aside as the link or pipe that it is;
// the older file is left where it is, as an unreadable one always is.
TEST_F(StoreTest, APipeADeviceOrAHugeFileAtASavesNameIsLeftUnread) {
    struct Kind {
        const char* name;
        std::function<void(const fs::path&)> put;
        fs::file_type type;
        const char* reason;
    };
    const Kind kinds[] = {
        {"pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), S_IRUSR | S_IWUSR), 0); }, fs::file_type::fifo,
         "not a file"},
        {"zeros", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, fs::file_type::symlink,
         "not a file"},
        {"noise", [](const fs::path& at) { fs::create_symlink("/dev/urandom", at); }, fs::file_type::symlink,
         "not a file"},
        {"huge file",
         [](const fs::path& at) {
             std::ofstream{at};
             fs::resize_file(at, std::uintmax_t{16} << 30);  // sparse: it takes no room on the disk
         },
         fs::file_type::regular, "larger than"},
    };
    const std::pair<const char*, fs::path> names[] = {
        {"save", SavePath()}, {"backup", BackupPath()}, {"older", OlderPath()}};
    for (const auto& [copy, path] : names) {
        for (const Kind& kind : kinds) {
            const std::string what = fmt::format("{} at the {}'s name", kind.name, copy);
            SaveRank(7);
            Quit();
            fs::remove(path);
            kind.put(path);
            std::vector<std::string> warnings;
            const LogListener listener([&](LogLevel level, std::string_view line) {
                if (level == LogLevel::Warning) warnings.emplace_back(line);
            });
            Launch();
            EXPECT_EQ(Player().rank, 7) << what;
            EXPECT_THAT(warnings, Contains(HasSubstr(kind.reason))) << what;

            std::vector<fs::file_type> setAside;
            for (const auto& entry : fs::directory_iterator(folder.Path())) {
                if (entry.path().string().find(".unreadable-") == std::string::npos) continue;
                setAside.push_back(entry.symlink_status().type());
                fs::remove(entry);
            }
            if (path == OlderPath()) {
                EXPECT_EQ(fs::symlink_status(path).type(), kind.type) << what;
                EXPECT_THAT(setAside, testing::IsEmpty()) << what;
                fs::remove(path);
            } else {
                EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << what;
                EXPECT_THAT(setAside, testing::ElementsAre(kind.type)) << what;
            }
        }
    }
}

TEST_F(StoreTest, AnAwaitedSaveEndsWhileTimeStandsStill) {
    Time::SetScale(0);
    const Task<> saving = Save().Save_TotalPlayCount();
    EXPECT_EQ(Stored().totalPlayCount, 1);
    EXPECT_FALSE(saving.IsDone());
    Finish(saving);
}

TEST_F(StoreTest, ASnapshotIsResumedThreeTimesAndThenGivenUp) {
    EXPECT_EQ(Save().Get_StagePlayingData(), nullptr);
    Save().Save_StagePlayingData({.challengeLevel = 2,
                                  .list_attackUnitSetting = {{10, 5, StoredAttackUnit::EnhanceState::EvolveReady}},
                                  .list_powerUpData = {{.index = 103, .upValue = 0.1f}},
                                  .loadCount = 9});
    for (int resumes = 0; resumes < 3; ++resumes) {
        Launch();
        Save().Get_StagePlayingData();  // only asking does not count
        const auto snapshot = Save().Get_StagePlayingData();
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(snapshot->loadCount, resumes);
        EXPECT_EQ(snapshot->challengeLevel, 2);
        EXPECT_EQ(snapshot->list_attackUnitSetting.at(0).currentState, StoredAttackUnit::EnhanceState::EvolveReady);
        EXPECT_EQ(snapshot->list_powerUpData.at(0).upValue, 0.1f);
        Save().Save_StagePlayingData_LoadCountUp();
    }
    EXPECT_EQ(Save().Get_StagePlayingData(), nullptr);
    EXPECT_FALSE(SaveFile(SavePath(), {settings.savePassword}).HasKey(SaveLoader::key_stagePlayingData));
}

TEST_F(StoreTest, UnreadableSettingsAndSnapshotsDoNotCostTheRecord) {
    SaveRank(5);
    SaveFile file(SavePath(), {settings.savePassword});
    file.Write(SaveLoader::key_setting, "[");
    file.Write(SaveLoader::key_stagePlayingData, R"({"timer":"soon"})");
    Launch();
    EXPECT_EQ(Player().rank, 5);
    EXPECT_TRUE(Save().Settings().SE);
    EXPECT_EQ(Save().Get_StagePlayingData(), nullptr);
}

TEST_F(StoreTest, ACheckpointIsSentOnceInAPlayersLife) {
    Save().CheckPointAnalytics(CheckpointEnum::first_boss_clear);
    Save().CheckPointAnalytics(CheckpointEnum::first_boss_clear);
    Launch();
    Save().CheckPointAnalytics(CheckpointEnum::first_boss_clear);
    EXPECT_THAT(events->Named("checkpoint"), testing::ElementsAre("name=first_boss_clear"));
}

}  // namespace
}  // namespace duskrun
