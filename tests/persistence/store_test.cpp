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
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "drive/temporary_folder.h"
#include "engine/core/files.h"
#include "persistence/stamina_manager.h"
#include "persistence/store/save_cipher.h"
#include "persistence/store/save_error.h"
#include "persistence/store/save_file.h"
#include "services/clock/file_descriptor.h"
#include "services/clock/local_time_server.h"
#include "services/clock/ntp_date.h"
#include "support/folder_holder.h"
#include "support/save_test.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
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

    std::vector<std::string> FilesKeptAside(std::string_view why = ".unreadable-") const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().string().find(why) != std::string::npos) contents.push_back(ReadFile(entry));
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

    /// Launches in a child that is killed as it begins to write the save file itself, and waits for its end.
    void LaunchKilledAtTheFirstWriteOfTheFile() {
        LaunchKilledAt([](const fs::path& path, WriteStep) { return path.filename() == SaveLoader::path_playerData; });
    }

    /// Launches in a child that is killed at the first step of its writes for which `isTheStep` answers true, and
    /// waits for its end.
    void LaunchKilledAt(std::function<bool(const fs::path&, WriteStep)> isTheStep) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            SaveFile::onWriteStep = [isTheStep](const fs::path& path, WriteStep step) {
                if (isTheStep(path, step)) kill(getpid(), SIGKILL);
            };
            SaveLoader::Inst->GetNode().Destroy();
            Step();
            Node::Create("SaveLoader").Add<SaveLoader>().password = settings.savePassword;
            Player();
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child wrote no save";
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

/// Each moment that the record keeps, with what it holds after a mend: a value that pays nothing.
struct StoredMomentField {
    const char* name;
    std::string& (*field)(PlayerSaveData&);
    bool isTickText;
};

const StoredMomentField kMomentFields[] = {
    {"dayParameterInitializeDate", [](PlayerSaveData& p) -> std::string& { return p.dayParameterInitializeDate; },
     true},
    {"patrolRewardGetTime", [](PlayerSaveData& p) -> std::string& { return p.patrolRewardGetTime; }, true},
    {"staminaRecoveryStartTime", [](PlayerSaveData& p) -> std::string& { return p.staminaRecoveryStartTime; }, false},
    {"freeRareGachaGetTime", [](PlayerSaveData& p) -> std::string& { return p.freeRareGachaGetTime; }, false},
    {"freeNormalGachaGetTime", [](PlayerSaveData& p) -> std::string& { return p.freeNormalGachaGetTime; }, false},
    {"startDash7DayCarnivalData.startTime",
     [](PlayerSaveData& p) -> std::string& { return p.startDash7DayCarnivalData.startTime; }, false},
};

DateTime ReadMoment(const StoredMomentField& moment, PlayerSaveData& record) {
    return moment.isTickText ? FromTickText(moment.field(record)) : FromDateText(moment.field(record));
}

// A copy with a moment that does not read fails, and its backup is used: the file alone is damaged, so the backup
// holds the true moment. Only when both copies are damaged is the moment mended, and the rest of the record kept.
TEST_F(StoreTest, AnUnreadableStoredMomentGivesWayToTheBackupAndIsMendedOnlyWithoutOne) {
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    clock.Jump(TimeSpan::FromHours(5));  // so that now, the install and the record's own moments all differ
    for (const bool inBoth : {false, true}) {
        for (const char* bad : {"", "soon", "2026/13/45 99:99:99", "-1"}) {
            for (const StoredMomentField& field : kMomentFields) {
                SCOPED_TRACE(fmt::format("{} \"{}\" in {}", field.name, bad, inBoth ? "both copies" : "the file"));
                Quit();
                fs::remove_all(folder.Path());
                fs::create_directory(folder.Path());
                Launch();
                // An hour ago the free chests were opened, and stamina and the patrol began.
                Player().freeRareGachaGetTime = ToDateText(clock.Now().AddHours(-1));
                Player().freeNormalGachaGetTime = Player().freeRareGachaGetTime;
                Player().staminaRecoveryStartTime = Player().freeRareGachaGetTime;
                Player().patrolRewardGetTime = ToTickText(clock.Now().AddHours(-1));
                SaveRank(7);
                const PlayerSaveData good = Player();
                PlayerSaveData broken = good;
                broken.rank = 99;
                field.field(broken) = bad;
                SaveFile file(SavePath(), {settings.savePassword});
                file.Write(SaveLoader::key_playerSaveData, ToRecordText(broken));
                if (inBoth) file.CreateBackup();
                lines.clear();
                Launch();

                if (!inBoth) {
                    EXPECT_EQ(ToRecordText(Player()), ToRecordText(good));
                    EXPECT_THAT(lines, Contains(HasSubstr("Backup restored.")));
                    EXPECT_EQ(FilesKeptAside().size(), 1u);
                    continue;
                }
                PlayerSaveData expected = broken;
                field.field(expected) = field.field(Player());
                EXPECT_EQ(ToRecordText(Player()), ToRecordText(expected));
                EXPECT_EQ(ToRecordText(Stored()), ToRecordText(Player())) << "the mend is saved";
                EXPECT_THAT(lines, Contains(HasSubstr(field.name)));
                EXPECT_EQ(FilesKeptAside().size(), 1u) << "the backup, which was not used";
                const DateTime mended = ReadMoment(field, Player());
                if (field.name == std::string_view("startDash7DayCarnivalData.startTime")) {
                    EXPECT_EQ(ToDateText(mended), ToDateText(FromTickText(Player().installtime)));
                } else {
                    EXPECT_LE(std::abs((mended - clock.Now()).TotalSeconds()), 1) << "waits from now";
                }
            }
        }
    }
    // A free chest mended waits its period, rather than being due at once.
    EXPECT_FALSE(Save().CanOpenAdFreeNormalChest());
    EXPECT_FALSE(Save().CanOpenAdFreeRareChest());
}

/// The record's text with one of its members set to `value`, or taken out without one.
std::string WithMember(const PlayerSaveData& record, const char* name, std::optional<nlohmann::json> value) {
    nlohmann::ordered_json members = nlohmann::ordered_json::parse(ToRecordText(record));
    if (value) {
        members[name] = *value;
    } else {
        members.erase(name);
    }
    return members.dump();
}

// A record that is no save of ours, such as `{}`, or whose list of items is no list, would be taken for a player
// without items and written over the good backup. It is refused: the backup is used, and without one a new game
// begins. Nothing is deleted.
TEST_F(StoreTest, ARecordWithoutItsItemsGivesWayToTheBackup) {
    Player().S_ItemDatas.front()->count = 555555;
    SaveRank(7);
    const PlayerSaveData good = Player();
    PlayerSaveData newer = good;
    newer.rank = 8;
    const auto withItems = [&](std::optional<nlohmann::json> items) {
        return WithMember(newer, "S_ItemDatas", std::move(items));
    };
    const std::string nullItems = withItems(nullptr);
    size_t kept = FilesKeptAside().size();
    // What the file holds, and what it is.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"{}", "{}"},
        {R"({"rank":50})", R"({"rank":50})"},
        {"[]", "[]"},
        {"null", "null"},
        {nullItems, "a whole record whose items are null"},
        {withItems(std::nullopt), "a whole record without its items"},
        {withItems(5), "a whole record whose items are a number"},
        {withItems("555555"), "a whole record whose items are a text"},
        {withItems(nlohmann::json::object()), "a whole record whose items are an object"},
    };
    for (const auto& [text, what] : refused) {
        SCOPED_TRACE(what);
        SaveFile(SavePath(), {settings.savePassword}).Write(SaveLoader::key_playerSaveData, text);
        Launch();
        EXPECT_EQ(ToRecordText(Player()), ToRecordText(good));
        EXPECT_EQ(ToRecordText(Stored()), ToRecordText(good));
        EXPECT_EQ(FilesKeptAside().size(), ++kept);
    }
    for (const auto& [text, what] : {refused[0], refused[4]}) {
        SCOPED_TRACE(what);
        SaveFile both(SavePath(), {settings.savePassword});
        both.Write(SaveLoader::key_playerSaveData, text);
        both.CreateBackup();
        Launch();
        EXPECT_EQ(Player().rank, 1);
        EXPECT_EQ(Player().S_ItemDatas.size(), Tables().mSO_ItemData.ItemDatas.size());
        EXPECT_EQ(FilesKeptAside().size(), kept += 2);
    }
}

/// The record's text with null at this place of it, such as `/S_StageDatas` or `/S_EquipItemDatas/1`.
std::string WithNullAt(const PlayerSaveData& record, const std::string& place) {
    nlohmann::ordered_json members = nlohmann::ordered_json::parse(ToRecordText(record));
    members.at(nlohmann::ordered_json::json_pointer(place)) = nullptr;
    return members.dump();
}

// The game writes every list and nested record as a list or an object, however empty. A copy that holds null for one,
// at any depth, would read as a player without it: without equipment, stages or missions, with the seven days and the
// statistics begun anew, and its first save would write that over the backup. It gives way to a sound backup, and is
// kept aside. When no copy is sound, the record is still used, as with an unreadable moment, with an empty list or
// record of defaults in that place. A list or record that is missing is no fault: an older record lacks it.
TEST_F(StoreTest, ANullListOrRecordGivesWayToTheBackupAndIsReadAsEmptyOnlyWithoutOne) {
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    AddRecord(Player().S_EquipItemDatas, {.id = 1, .itemId = 1, .rarity = Rarity::epic, .level = 7});
    AddRecord(Player().randomShopItem.shopItem, {.productShelfId = 1, .itemId = DataBase::COIN_ID});
    Player().randomShopItem.shopItem.front()->randomShop_ItemDatas.spawnAmountsData.push_back({});
    Player().startDash7DayCarnivalData.totalGetGemCount = 40;
    Player().achieveStatistics.loginDays = 12;
    SaveRank(7);
    const PlayerSaveData good = Player();
    PlayerSaveData newer = good;
    newer.rank = 8;
    ASSERT_EQ(good.S_StageDatas.size(), Tables().mSO_StageData.stageDatas.size());

    const char* const places[] = {
        "/S_EquipItemDatas",
        "/S_StageDatas",
        "/S_missionDatas",
        "/S_missionRewardDatas",
        "/startDash7DayCarnivalData",
        "/achieveStatistics",
        "/randomShopItem",
        "/randomShopItem/shopItem",
        "/randomShopItem/shopItem/0/randomShop_ItemDatas",
        "/randomShopItem/shopItem/0/randomShop_ItemDatas/spawnAmountsData/0",
        "/S_EquipItemDatas/1",
        "/shopBuyChapterPack",
    };
    for (const bool inBoth : {false, true}) {
        for (const char* place : places) {
            SCOPED_TRACE(fmt::format("null at {} in {}", place, inBoth ? "both copies" : "the file"));
            Quit();
            SaveFile file(SavePath(), {settings.savePassword});
            file.Write(SaveLoader::key_playerSaveData, ToRecordText(good));
            file.CreateBackup();
            file.Write(SaveLoader::key_playerSaveData, WithNullAt(newer, place));
            if (inBoth) file.CreateBackup();
            const size_t kept = FilesKeptAside().size();
            warnings.clear();
            Launch();

            EXPECT_EQ(FilesKeptAside().size(), kept + 1) << "the copy that was not used";
            if (!inBoth) {
                EXPECT_EQ(ToRecordText(Player()), ToRecordText(good));
                EXPECT_EQ(ToRecordText(Stored()), ToRecordText(good));
                continue;
            }
            // Used, with the newer progress, and held in the stored form from now on.
            EXPECT_EQ(Player().rank, 8);
            EXPECT_EQ(ToRecordText(Stored()), ToRecordText(Player())) << "the empty list is saved";
            const nlohmann::ordered_json stored = nlohmann::ordered_json::parse(ToRecordText(Stored()));
            const std::string name = std::string(place).substr(1);
            EXPECT_THAT(warnings, Contains(HasSubstr(name.substr(0, name.find('/')))));
            if (!std::isdigit(static_cast<unsigned char>(name.back()))) {
                EXPECT_FALSE(stored.at(nlohmann::ordered_json::json_pointer(place)).is_null());
            }
        }
    }
    // What each last resort holds where the null was.
    const auto lastResortWith = [&](const char* place) {
        Quit();
        SaveFile file(SavePath(), {settings.savePassword});
        file.Write(SaveLoader::key_playerSaveData, WithNullAt(newer, place));
        file.CreateBackup();
        Launch();
        return Player();
    };
    EXPECT_TRUE(lastResortWith("/S_EquipItemDatas").S_EquipItemDatas.empty());
    EXPECT_EQ(lastResortWith("/achieveStatistics").achieveStatistics.loginDays, 0);
    EXPECT_EQ(lastResortWith("/startDash7DayCarnivalData").startDash7DayCarnivalData.totalGetGemCount, 0);
    const PlayerSaveData withoutAPiece = lastResortWith("/S_EquipItemDatas/1");
    ASSERT_EQ(withoutAPiece.S_EquipItemDatas.size(), 1u);
    EXPECT_EQ(withoutAPiece.S_EquipItemDatas.front()->isEquiped, true) << "the starting weapon is kept";

    // Lacking a list or a nested record, an older record is sound.
    for (const char* name : {"S_EquipItemDatas", "achieveStatistics"}) {
        SCOPED_TRACE(fmt::format("without {}", name));
        Quit();
        SaveFile file(SavePath(), {settings.savePassword});
        file.Write(SaveLoader::key_playerSaveData, ToRecordText(good));
        file.CreateBackup();
        file.Write(SaveLoader::key_playerSaveData, WithMember(newer, name, std::nullopt));
        const size_t kept = FilesKeptAside().size();
        Launch();
        EXPECT_EQ(Player().rank, 8);
        EXPECT_EQ(FilesKeptAside().size(), kept);
    }
}

// An install time that does not read costs nothing: the one that the game assumes for any is taken where it is asked
// for, and reaches the file with the next save. So a copy whose install time alone is lost is used, with its progress,
// rather than an older backup. One of the wrong type is no record that the game wrote, as with any member.
TEST_F(StoreTest, AnUnreadableInstallTimeIsAssumedAndCostsNoProgress) {
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    SaveRank(7);
    const PlayerSaveData backup = Player();
    PlayerSaveData newer = backup;
    newer.rank = 8;
    ASSERT_NE(FromTickText(backup.installtime), SaveLoader::AssumedInstallTime());

    const std::pair<std::optional<nlohmann::json>, bool> rows[] = {
        {std::nullopt, true}, {nullptr, true},
        {"", true},           {ToDateText(clock.Now()), true},
        {"soon", true},       {FromTickText(backup.installtime).ticks, false}};
    for (const auto& [installTime, isUsed] : rows) {
        SCOPED_TRACE(installTime ? installTime->dump() : "missing");
        Quit();
        SaveFile file(SavePath(), {settings.savePassword});
        file.Write(SaveLoader::key_playerSaveData, ToRecordText(backup));
        file.CreateBackup();
        file.Write(SaveLoader::key_playerSaveData, WithMember(newer, "installtime", installTime));
        const size_t kept = FilesKeptAside().size();
        lines.clear();
        Launch();

        EXPECT_EQ(Player().rank, isUsed ? 8 : 7);
        EXPECT_EQ(Stored().rank, isUsed ? 8 : 7);
        EXPECT_EQ(FilesKeptAside().size(), kept + (isUsed ? 0 : 1));
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const std::string& line) { return line.find("Backup restored.") != line.npos; }),
                  isUsed ? 0 : 1);
        if (!isUsed) {
            EXPECT_EQ(Player().installtime, backup.installtime);
            continue;
        }
        EXPECT_EQ(Save().Get_InstallTime(), SaveLoader::AssumedInstallTime());
        Save().Save();
        EXPECT_EQ(FromTickText(Stored().installtime), SaveLoader::AssumedInstallTime());
        Launch();
        EXPECT_EQ(Save().Get_InstallTime(), SaveLoader::AssumedInstallTime());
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

// A launch killed after it kept a copy aside and before it wrote what takes that copy's place leaves the copy to the
// next launch, which keeps it aside again. Bytes that are kept already are not kept a second time, or each such kill
// would add a file: the log names the file that holds them. A copy with other bytes is still kept.
TEST_F(StoreTest, ACopyKeptAsideByAKilledLaunchIsNotKeptAgain) {
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const auto startAfresh = [&] {
        Quit();
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        Launch();
    };
    const auto keptAlready = [](const std::string& name) {
        return testing::AllOf(HasSubstr(name), HasSubstr("already"));
    };
    for (const bool otherBytes : {false, true}) {
        SCOPED_TRACE(otherBytes ? "the copy changed after the kill" : "the copy as the kill left it");
        {
            SCOPED_TRACE("a launch that mends a moment, killed before the mend is saved");
            startAfresh();
            PlayerSaveData broken = Player();
            broken.freeNormalGachaGetTime = "soon";
            SaveFile file(SavePath(), {settings.savePassword});
            file.Write(SaveLoader::key_playerSaveData, ToRecordText(broken));
            file.CreateBackup();
            LaunchKilledAtTheFirstWriteOfTheFile();
            // The recovery has kept the backup aside, and then made it anew from the unmended file.
            ASSERT_EQ(FilesKeptAside().size(), 1u);
            ASSERT_EQ(ReadFile(BackupPath()), ReadFile(SavePath()));
            if (otherBytes) {
                broken.rank = 3;
                file.Backup().Write(SaveLoader::key_playerSaveData, ToRecordText(broken));
            }
            const std::string backup = ReadFile(BackupPath());
            warnings.clear();
            Launch();
            EXPECT_NO_THROW(FromDateText(Player().freeNormalGachaGetTime));
            EXPECT_EQ(ToRecordText(Stored()), ToRecordText(Player()));
            EXPECT_THAT(FilesKeptAside(), Contains(backup));
            EXPECT_EQ(FilesKeptAside().size(), otherBytes ? 2u : 1u);
            if (!otherBytes) EXPECT_THAT(warnings, Contains(keptAlready(".bac.unreadable-1")));
        }
        {
            SCOPED_TRACE("a move of an older save, killed before the moved record is in place");
            startAfresh();
            SaveRank(30);
            WriteOlderFile(12);
            LaunchKilledAtTheFirstWriteOfTheFile();
            ASSERT_TRUE(fs::exists(OlderPath()));
            ASSERT_EQ(FilesKeptAside(".replaced-").size(), 1u);
            if (otherBytes) SaveFile(SavePath(), {settings.savePassword}).Write(SaveLoader::key_setting, "{}");
            const std::string current = ReadFile(SavePath());
            warnings.clear();
            Launch();
            EXPECT_EQ(Player().rank, 12);
            EXPECT_FALSE(fs::exists(OlderPath()));
            EXPECT_THAT(FilesKeptAside(".replaced-"), Contains(current));
            EXPECT_EQ(FilesKeptAside(".replaced-").size(), otherBytes ? 2u : 1u);
            if (!otherBytes) EXPECT_THAT(warnings, Contains(keptAlready(".replaced-1")));
        }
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

/// Counts the day and week resets of the launches that it makes, by what each leaves in the record.
class ResetCounter {
public:
    std::function<void()> launch;
    int days = 0;
    int weeks = 0;

    /// Plays a little of the day and of the week, so that a reset shows.
    static void UseUpTheDay() {
        SaveLoader::Inst->Player().quickPatrolGetCount = 2;
        SaveLoader::Inst->Save_MissionCount("day_Patrol", 1);
        SaveLoader::Inst->Save_MissionCount("week_DefeatBoss", 1);
        SaveLoader::Inst->Save();
    }

    /// Relaunches, and answers how many days turned.
    int Relaunch() {
        UseUpTheDay();
        const int before = SaveLoader::Inst->Player().achieveStatistics.loginDays;
        launch();
        const auto isCounted = [](const char* key) {
            return FindRecord(SaveLoader::Inst->Player().S_missionDatas, &S_MissionData::missionId, key) != nullptr;
        };
        const int turned = SaveLoader::Inst->Player().achieveStatistics.loginDays - before;
        days += turned;
        weeks += !isCounted("week_DefeatBoss");
        EXPECT_EQ(SaveLoader::Inst->Player().startDash7DayCarnivalData.loginCount, 1 + days);
        EXPECT_EQ(SaveLoader::Inst->Player().quickPatrolGetCount == 0, turned == 1);
        EXPECT_EQ(!isCounted("day_Patrol"), turned == 1);
        return turned;
    }
};

// The device clock is the game's clock, so it can be set back and on again. A stamp up to a month ahead of it is kept:
// the day and the week that it paid wait for their own boundary, and a turn of the clock pays nothing. Set forward,
// the clock pays the day that it passes once.
TEST_F(StoreTest, TheClockSetBackAndOnAgainPaysNoDayOrWeekTwice) {
    ResetCounter resets{[&] { Launch(); }};
    // Tuesday 2026-03-03 noon; a long absence ends just after midnight, so that the day turns at 00:00:02.
    clock.Jump(DateTime::From(2026, 3, 6, 0, 0, 2) - clock.Now());
    ASSERT_EQ(resets.Relaunch(), 1);
    const int weeksBefore = resets.weeks;

    const TimeSpan turns[] = {TimeSpan::FromSeconds(5), TimeSpan::FromHours(1), TimeSpan::FromDays(1),
                              TimeSpan::FromDays(7), TimeSpan::FromDays(29)};
    for (const TimeSpan back : turns) {
        SCOPED_TRACE(fmt::format("{} s back from {}", back.TotalSeconds(), ToDateText(clock.Now())));
        const std::string stamp = Player().dayParameterInitializeDate;
        clock.Jump(TimeSpan{-back.ticks});
        EXPECT_EQ(resets.Relaunch(), 0);
        EXPECT_EQ(Player().dayParameterInitializeDate, stamp) << "kept";
        clock.Jump(back + TimeSpan::FromSeconds(10));
        EXPECT_EQ(resets.Relaunch(), 0);
    }
    // Past 01:00 of the same day, where a stamp brought back across midnight would have paid the day again.
    clock.Jump(DateTime::From(2026, 3, 6, 1, 0, 10) - clock.Now());
    EXPECT_EQ(resets.Relaunch(), 0);
    EXPECT_EQ(resets.weeks, weeksBefore);

    // Sunday 2026-03-08 passes: the genuine next day and week pay once each.
    clock.Jump(DateTime::From(2026, 3, 9, 1, 0, 10) - clock.Now());
    EXPECT_EQ(resets.Relaunch(), 1);
    EXPECT_EQ(resets.weeks, weeksBefore + 1);
    EXPECT_EQ(resets.Relaunch(), 0);
}

// A moment further ahead than a month is a wrong clock's: stamped in 2099 by an edit, or while the clock stood a year
// ahead by mistake. It comes back to now and pays nothing then, and what waits on it waits from now, never a year.
TEST_F(StoreTest, AMomentFarAheadOfTheClockComesBackToNowAndPaysNothing) {
    ResetCounter resets{[&] { Launch(); }};
    const auto waitedOn = [](PlayerSaveData& p) {
        return std::vector<std::string*>{&p.dayParameterInitializeDate, &p.patrolRewardGetTime,
                                         &p.staminaRecoveryStartTime, &p.freeRareGachaGetTime,
                                         &p.freeNormalGachaGetTime};
    };
    const auto expectAllNearNow = [&] {
        for (const StoredMomentField& field : kMomentFields) {
            if (field.name == std::string_view("startDash7DayCarnivalData.startTime")) continue;
            EXPECT_LE(std::abs((ReadMoment(field, Player()) - clock.Now()).TotalSeconds()), 1) << field.name;
        }
        EXPECT_EQ(ToRecordText(Stored()), ToRecordText(Player()));
    };
    const auto isStaminaShort = [] { return Save().Get_StaminaData() < StaminaManager::GetMaxStamina(); };

    SCOPED_TRACE("stamped in 2099");
    const int stamina = Save().Get_StaminaData();
    for (std::string* moment : waitedOn(Player())) {
        const bool isTickText =
            moment == &Player().dayParameterInitializeDate || moment == &Player().patrolRewardGetTime;
        *moment = isTickText ? ToTickText(DateTime::From(2099, 1, 1)) : ToDateText(DateTime::From(2099, 1, 1));
    }
    // The seven days' tabs open by network time, and would stay shut until then.
    Player().startDash7DayCarnivalData.startTime = ToDateText(DateTime::From(2099, 1, 1));
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("set back to now") != line.npos) warnings.emplace_back(line);
    });
    EXPECT_EQ(resets.Relaunch(), 0);
    expectAllNearNow();
    EXPECT_EQ(warnings.size(), 6u);
    EXPECT_LE(std::abs((FromDateText(Player().startDash7DayCarnivalData.startTime) - clock.Now()).TotalSeconds()), 1);
    EXPECT_EQ(Save().Get_StaminaData(), stamina);
    EXPECT_FALSE(Save().CanOpenAdFreeNormalChest());
    EXPECT_LE(Save().Get_NextFreeRareChestTime(), clock.Now().AddDays(7)) << "no longer than its own period";

    SCOPED_TRACE("a clock a year ahead by mistake, then put right");
    clock.Jump(TimeSpan::FromDays(365));
    EXPECT_EQ(resets.Relaunch(), 1) << "the clock set forward pays the day that it passes";
    Save().Save_StaminaChange(-5, true);
    ASSERT_TRUE(isStaminaShort());
    Save().Save_PatrolRewardGetTime_ToNow();
    Save().Save_LastOpenFreeRareGachaData(NetworkNowDateText());
    Save().Save_LastOpenFreeNormalGachaData(NetworkNowDateText());
    clock.Jump(TimeSpan::FromDays(-365));
    warnings.clear();
    EXPECT_EQ(resets.Relaunch(), 0);
    expectAllNearNow();
    EXPECT_EQ(warnings.size(), 5u);
    clock.Jump(TimeSpan::FromDays(1));
    EXPECT_TRUE(Save().CanOpenAdFreeNormalChest()) << "a day's wait, not a year's";
    EXPECT_EQ(resets.Relaunch(), 1);

    SCOPED_TRACE("a month ahead is kept");
    const std::string monthAhead = ToDateText(clock.Now().AddDays(29));
    Player().staminaRecoveryStartTime = monthAhead;
    resets.Relaunch();
    EXPECT_EQ(Player().staminaRecoveryStartTime, monthAhead);
}

// The seven days' tabs and remaining time go by network time, and so does the rule for a start far ahead: the device's
// clock set back alone moves nothing, while a start stamped by a clock a year ahead lies a year ahead of network time
// too, and comes back, whether the record is an old one or a new one.
TEST_F(StoreTest, TheSevenDaysStartIsFarAheadOnlyOfNetworkTime) {
    LocalTimeServer server;
    settings.timeServer = fmt::format("127.0.0.1:{}", server.Address().port);
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("set back to now") != line.npos) warnings.emplace_back(line);
    });
    const auto launchWithNetworkTimeAhead = [&](TimeSpan ahead) {
        Launch();
        ASSERT_TRUE(server.AnswerOne(SntpTime((clock.UtcNow() + ahead - DateTime::From(1900, 1, 1)).ticks), 10s));
        // The reply comes on the query's own thread; the wait only guards a hang.
        for (int frame = 0; frame < 10'000 && !Save().playerSaveData_Loaded; ++frame) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
        ASSERT_NE(Save().playerSaveData_Loaded, nullptr);
    };
    const std::string start = Player().startDash7DayCarnivalData.startTime;

    clock.Jump(TimeSpan::FromDays(-40));
    launchWithNetworkTimeAhead(TimeSpan::FromDays(40));
    EXPECT_EQ(Player().startDash7DayCarnivalData.startTime, start);
    EXPECT_EQ(Stored().startDash7DayCarnivalData.startTime, start);
    EXPECT_EQ(Player().startDash7DayCarnivalData.GetElapsedDay() + 1, 1) << "the first day, not the 41st";
    EXPECT_THAT(warnings, testing::IsEmpty());

    Player().startDash7DayCarnivalData.startTime = ToDateText(NtpDate::Now().AddDays(365));
    Save().Save();
    launchWithNetworkTimeAhead(TimeSpan::FromDays(40));
    const DateTime broughtBack = FromDateText(Player().startDash7DayCarnivalData.startTime);
    EXPECT_LE(std::abs((broughtBack - NtpDate::Now()).TotalSeconds()), 1);
    EXPECT_EQ(Player().startDash7DayCarnivalData.GetElapsedDay(), 0);
    EXPECT_EQ(Stored().startDash7DayCarnivalData.startTime, Player().startDash7DayCarnivalData.startTime);
    EXPECT_EQ(warnings.size(), 1u);

    // A new save's seven days begin by the device's clock, which is held to the same rule from the first session on.
    Quit();
    fs::remove_all(folder.Path());
    fs::create_directory(folder.Path());
    warnings.clear();
    launchWithNetworkTimeAhead(TimeSpan::FromDays(-40));
    EXPECT_EQ(Player().startDash7DayCarnivalData.GetElapsedDay(), 0) << "the first day, not 40 days before it";
    EXPECT_EQ(Stored().startDash7DayCarnivalData.startTime, Player().startDash7DayCarnivalData.startTime);
    EXPECT_THAT(warnings, Contains(HasSubstr("startDash7DayCarnivalData.startTime")));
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

    // A new record read then is stamped by the device's clock, not with year 1, which would pay a day and a full
    // patrol as soon as the clock is known.
    Quit();
    fs::remove(SavePath());
    fs::remove(BackupPath());
    Launch();
    ASSERT_FALSE(NtpDate::Inst->IsConnectNetwork());
    const auto isNearNow = [&](const std::string& stamp) {
        return std::abs((FromTickText(stamp) - clock.Now()).TotalSeconds()) < 1;
    };
    EXPECT_TRUE(isNearNow(Player().dayParameterInitializeDate));
    EXPECT_TRUE(isNearNow(Player().patrolRewardGetTime));
    settings.timeServer = "local";
    Launch();
    ASSERT_TRUE(NtpDate::Inst->IsConnectNetwork());
    EXPECT_EQ(Player().achieveStatistics.loginDays, 0);
    EXPECT_TRUE(isNearNow(Player().patrolRewardGetTime));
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

// An older save stamped by a wrong clock is moved in under the clock rule of the save's own record: its moments far
// ahead come back to now before anything reads them, so that what waits on them waits from now, stamina's timer
// among them.
TEST_F(StoreTest, AnOlderSaveFromAWrongClockIsBroughtBackAsItIsMovedIn) {
    PlayerSaveData record;
    record.rank = 12;
    const DateTime farAhead = DateTime::From(2099, 1, 1);
    record.dayParameterInitializeDate = record.patrolRewardGetTime = ToTickText(farAhead);
    for (std::string* moment : {&record.staminaRecoveryStartTime, &record.freeRareGachaGetTime,
                                &record.freeNormalGachaGetTime, &record.startDash7DayCarnivalData.startTime}) {
        *moment = ToDateText(farAhead);
    }
    SaveFile(OlderPath(), {}).Write(SaveLoader::key_playerSaveData, ToRecordText(record));
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("set back to now") != line.npos) warnings.emplace_back(line);
    });
    clock.frameSeconds = 0;
    Launch();
    ASSERT_EQ(Player().rank, 12);
    ASSERT_FALSE(fs::exists(OlderPath()));

    EXPECT_EQ(warnings.size(), 6u);
    for (const StoredMomentField& field : kMomentFields) {
        if (field.name == std::string_view("installtime")) continue;
        EXPECT_LE(std::abs((ReadMoment(field, Player()) - clock.Now()).TotalSeconds()), 1) << field.name;
    }
    EXPECT_EQ(ToRecordText(Stored()), ToRecordText(Player()));
    EXPECT_FALSE(Save().CanOpenAdFreeNormalChest());
    Node::Create("Home").Add<StaminaManager>();
    Step();
    // A fresh wait, as the start is stored to the second.
    EXPECT_THAT(StaminaManager::Inst->GetStaminaNextRecoveryText(), testing::AnyOf("20:00", "20:01"));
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
    EXPECT_THAT(warnings, Contains(HasSubstr("still there")));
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

// A game killed after the older file's record was written and before the file was deleted leaves both behind. The
// mark says which record was moved, so the next launch finishes the move, however much was earned since.
TEST_F(StoreTest, AnOlderFileThatOutlivesItsMoveIsDeletedAtTheNextLaunch) {
    WriteOlderFile(12);
    const std::string older = ReadFile(OlderPath());
    const std::string olderBackup = ReadFile(OlderPath().string() + ".bac");
    Launch();
    ASSERT_EQ(Player().rank, 12);
    SaveRank(20);
    for (const bool withBackup : {true, false}) {
        WriteFileAtomically(OlderPath(), older);
        if (withBackup) WriteFileAtomically(OlderPath().string() + ".bac", olderBackup);
        Launch();
        EXPECT_EQ(Player().rank, 20);
        EXPECT_EQ(Stored().rank, 20);
        EXPECT_FALSE(fs::exists(OlderPath()));
        EXPECT_FALSE(fs::exists(OlderPath().string() + ".bac"));
    }
}

// The launch that moves an older save in runs the day that the moved record missed, in the write that moves it. Killed
// at any step of its writes and launched again, it ends as a calm move does: the record moved in, its day paid once.
TEST_F(StoreTest, AMoveKilledAtAnyOfItsWritesPaysItsDayOnce) {
    PlayerSaveData older = Player();
    older.rank = 12;
    older.achieveStatistics.loginDays = 3;
    older.dayParameterInitializeDate = ToTickText(clock.Now().AddDays(-2));
    const auto startWithTheOlderFile = [&] {
        Quit();
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        Launch();
        SaveRank(30);
        SaveFile(OlderPath(), {}).Write(SaveLoader::key_playerSaveData, ToRecordText(older));
    };
    const auto expectMovedAndPaidOnce = [&] {
        EXPECT_EQ(Player().rank, 12);
        EXPECT_EQ(Player().achieveStatistics.loginDays, 4);
        EXPECT_EQ(Stored().achieveStatistics.loginDays, 4);
        EXPECT_FALSE(fs::exists(OlderPath()));
        Launch();
        EXPECT_EQ(Player().rank, 12);
        EXPECT_EQ(Player().achieveStatistics.loginDays, 4) << "the day is paid already";
    };

    int steps = 0;
    startWithTheOlderFile();
    SaveFile::onWriteStep = [&](const fs::path&, WriteStep) { ++steps; };
    Launch();
    SaveFile::onWriteStep = nullptr;
    ASSERT_GT(steps, 3);
    {
        SCOPED_TRACE("calm");
        expectMovedAndPaidOnce();
    }
    for (int killedAt = 1; killedAt <= steps; ++killedAt) {
        SCOPED_TRACE(fmt::format("killed at step {} of {}", killedAt, steps));
        startWithTheOlderFile();
        LaunchKilledAt([killedAt, step = 0](const fs::path&, WriteStep) mutable { return ++step == killedAt; });
        Launch();
        expectMovedAndPaidOnce();
    }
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

// An older file that holds no save of ours, in a form that does not read, as a record without its list of items or as
// one that holds null for a list or a nested record, would put a player without them in place of the current save. It
// is left where it is, and the current save is used.
TEST_F(StoreTest, AnUnreadableOlderFileIsLeftAlone) {
    SaveRank(5);
    PlayerSaveData older;
    older.rank = 12;
    const auto withRecord = [&](const std::string& text) {
        return [this, text] { SaveFile(OlderPath(), {}).Write(SaveLoader::key_playerSaveData, text); };
    };
    const std::pair<const char*, std::function<void()>> olderFiles[] = {
        {"not a save", [&] { WriteFileAtomically(OlderPath(), "not a save"); }},
        {"{}", withRecord("{}")},
        {"items null", withRecord(WithMember(older, "S_ItemDatas", nullptr))},
        {"items a number", withRecord(WithMember(older, "S_ItemDatas", 5))},
        {"equipment null", withRecord(WithMember(older, "S_EquipItemDatas", nullptr))},
        {"statistics null", withRecord(WithMember(older, "achieveStatistics", nullptr))},
    };
    for (const auto& [what, write] : olderFiles) {
        SCOPED_TRACE(what);
        write();
        const std::string bytes = ReadFile(OlderPath());
        Launch();
        EXPECT_EQ(Player().rank, 5);
        EXPECT_EQ(Stored().rank, 5);
        EXPECT_EQ(ReadFile(OlderPath()), bytes);
        EXPECT_THAT(FilesKeptAside(".replaced-"), testing::IsEmpty());
        fs::remove(OlderPath());
    }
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
