/*
 * Loads the game's tables from an HTTP service on loopback while a battle runs, and checks which
 * tables change. Import starts the load and steps the battle until it ends; the error lines
 * gathered meanwhile name the sheets that were turned down. Without a call of Use, the tables are
 * read from their files again.
 */
#include <cstdlib>

#include "data/data_base.h"
#include "data/table_loading.h"
#include "sheet_server.h"
#include "support/battle_test.h"

namespace duskrun {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class SheetImport : public BattleTest {
protected:
    void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }

    static DataBase& Tables() { return *DataBase::Inst; }
    // The server looks a request up by this exact text, so the order of the parameters counts.
    static std::string Target(const std::string& sheet) {
        return "/spreadsheets/d/doc-1/gviz/tq?tqx=out:csv&sheet=" + sheet;
    }
    static void Use(const SheetServer& server) {
        Tables().sheetAddress = server.Address();
        Tables().SheetID = "doc-1";
    }
    /// The run goes on meanwhile, at about its real pace. The import's threads take their own time, so the frames
    /// allowed for it (ten minutes of them) only guard against a hang.
    void Import() {
        Tables().LoadData();
        Until(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
                return !Tables().IsLoadingData();
            },
            600);
    }

    // Stands before the listener that writes to it, so that it is destroyed after it.
    std::vector<std::string> errors;
    LogListener listener{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
};

TEST_F(SheetImport, GoodSheetsReplaceTheirTablesAndBadOnesChangeNothing) {
    std::string cutShort = SheetServer::Ok("level,requiredExp\n1,4\n2,7\n");
    // Takes off the row 2,7 with its line break, but the header still announces 26 bytes while 22
    // arrive. What is left reads as good CSV, so only the length gives the loss away.
    cutShort.resize(cutShort.size() - 4);
    const SheetServer server({
        {Target("RankExp"), SheetServer::Ok("rank,requiredExp\n2,4242\n")},
        {Target("MissionReward"), SheetServer::Ok("id\n")},
        {Target("InGameExp"), cutShort},
        {Target("FloorData"), ""},
        {Target("StageData"), SheetServer::Ok("stage,baseHp\n1,99\n2,plenty\n")},
        {Target("EnemyData"), SheetServer::Ok("<html>\nSign in\n</html>", "text/html")},
    });
    Start({.gear = Gear::Par});
    const auto untouched = [] {
        return std::tuple(Tables().mSO_InGameExpList.inGameExpDatas.size(), Tables().mSO_StageData.floorDatas.size(),
                          Tables().mSO_StageData.Get_EnemyBaseHp(1), Tables().mSO_DB_Enemy.allEnemyDatas.size(),
                          Tables().mSO_Achieve.AchieveDatas.size());
    };
    const auto before = untouched();

    Use(server);
    Import();
    EXPECT_EQ(Tables().mSO_RankExpList.GetRequireRankExp(1), 4242);
    EXPECT_EQ(Tables().mSO_Mission.missionRewards.size(), 0u) << "it follows a sheet that failed";
    EXPECT_EQ(untouched(), before);
    // RankExp and MissionReward go through; each other sheet logs one error.
    EXPECT_EQ(errors.size(), SheetNames().size() - 2);
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Achieve"), HasSubstr("404"))));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("StageData"), HasSubstr("plenty"))));
    Wait(3);
    EXPECT_TRUE(Watcher().IsPlaying());
}

TEST_F(SheetImport, WithoutAServiceTheFilesAreReadAgainUnderARunningBattle) {
    Start({.gear = Gear::Max});
    Wait(5);
    const int needed = Tables().mSO_RankExpList.GetRequireRankExp(1);
    ApplySheet(Tables(), "RankExp", "rank,requiredExp\n2,1\n");
    // The battle keeps pointing at the old row, which must stay readable after the reload has put
    // another in its place.
    const StageData* heldByTheRun = Watcher().mStageData;

    Import();
    Wait(5);
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(Tables().mSO_RankExpList.GetRequireRankExp(1), needed);
    EXPECT_NE(Tables().mSO_StageData.Get_StageData(1), heldByTheRun);
    EXPECT_EQ(heldByTheRun->stage, 1);
}

TEST_F(SheetImport, NamesAreEscapedAndQuittingGivesTheRequestsUp) {
    const SheetServer server({});
    Start();
    Use(server);
    // A bare ampersand would end the sheet parameter after the a and its space.
    EXPECT_EQ(Tables().createUrl("a b&c"), server.Address() + Target("a%20b%26c"));
    Tables().LoadData();
    EXPECT_TRUE(Tables().IsLoadingData());
}

}  // namespace
}  // namespace duskrun
