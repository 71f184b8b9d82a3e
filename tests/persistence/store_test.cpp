#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <random>
#include <thread>

#include "drive/temporary_folder.h"
#include "engine/core/files.h"
#include "persistence/store/save_cipher.h"
#include "persistence/store/save_error.h"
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

    [[noreturn]] static void SaveUntilKilled(std::atomic<int>& lastCompleted) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        while (true) {
            Player().totalEndCount = ++Player().totalPlayCount;
            Save().Save();
            lastCompleted = Player().totalPlayCount;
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

TEST_F(StoreTest, AnUnreadableDayStampFallsBackToTheBackup) {
    SaveRank(7);
    PlayerSaveData broken;  // its stamp is date text
    SaveFile(SavePath(), {settings.savePassword}).Write(SaveLoader::key_playerSaveData, ToRecordText(broken));
    Launch();
    EXPECT_EQ(Player().rank, 7);
}

TEST_F(StoreTest, AKilledGameComesBackWithTheRecordFromBeforeOrAfterItsSave) {
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* lastCompleted = new (shared) std::atomic<int>(0);

    for (int round = 0; round < 200; ++round) {
        const int before = *lastCompleted = Player().totalPlayCount;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(*lastCompleted);

        // One whole save shows how long they take here; the kill then falls anywhere in the next.
        const auto start = std::chrono::steady_clock::now();
        while (*lastCompleted == before && waitpid(child, nullptr, WNOHANG) == 0) std::this_thread::yield();
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * (random() % 100) / 100);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        SaveLoader::Inst->GetNode().Destroy();
        Step();
        Node::Create("SaveLoader").Add<SaveLoader>().password = settings.savePassword;
        ASSERT_GT(*lastCompleted, before);
        ASSERT_THAT(Player().totalPlayCount - *lastCompleted, testing::AnyOf(0, 1));
        ASSERT_EQ(Player().totalEndCount, Player().totalPlayCount);
    }
    EXPECT_THAT(FilesKeptAside(), testing::IsEmpty());
    munmap(shared, sizeof(int));
}

TEST_F(StoreTest, AFullDiskLeavesTheLastGoodSaveAndTheChangeGoesOutLater) {
    SaveRank(3);
    {
        const FullDisk full;
        SaveRank(4);
    }
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Stored().rank, 3);

    Save().Save_GamePlayTotalCount();
    EXPECT_EQ(Stored().rank, 4);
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
