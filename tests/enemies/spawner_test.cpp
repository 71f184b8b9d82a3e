/*
 * Exercises enemy spawning by changing the live spawner's and watcher's fields and then looking at
 * which enemies stand where. A test either starts the generating loop, which goes by the game
 * timer, or fires one special event through the fixture and waits for its task to finish. Both
 * ways act on shared game state, so timers, caps and stages are set before the spawner is started.
 * Results are read back from the pool of instances, the list of walls, the living enemies and the
 * watcher's counters.
 */
#include "enemy_test.h"

namespace duskrun {
namespace {

using EventType = GenerateSettingSpecial::Type;
using WallType = GenerateSettingSpecial::WallType;

class EnemySpawner : public EnemyTest {
protected:
    static constexpr int kCorridorStage = 3, kClosedStage = 5;
    static constexpr float kFirstBossTime = 180;

    static const GenerateSettingSpecial& FirstEvent(EventType type) {
        // One star opens the iterator and the other the pointer it leads to. The list must hold an
        // event of this type, because the end iterator would be dereferenced otherwise.
        return **std::ranges::find(Spawner().selectGenerateDatas_special, type, &GenerateSettingSpecial::SP_type);
    }

    /// Fires the event, whatever the time, and waits for its end.
    void Trigger(const GenerateSettingSpecial& event) {
        // The spawner is handed a pointer, so the copy is a member that outlives this call.
        // Zeroing its time leaves the listed event as it was.
        event_ = event;
        event_.checkTime = 0;
        Spawner().selectedGenerateDataSP = &event_;
        const Task<> check = Spawner().Enemy_SpecialGenerateCheck();
        Until([&] { return check.IsDone(); });
    }

    static void RunLoop() {
        Spawner().currentState = EnemyGenerator::GenerateState::Generating;
        Spawner().StartEnemyGenerate();
    }

private:
    GenerateSettingSpecial event_;
};

TEST_F(EnemySpawner, WavesFollowTheTimerUpToTheCap) {
    // The timer starts at 27 and 7.2 seconds pass in all, so it ends near 34. The wave changes
    // from index 0 to 1 on the way, and the count stops at the cap of 6.
    Spawner().maxEnemyCount = 6;
    Watcher().gameTimer = 27;
    RunLoop();
    Wait(2.2f);
    EXPECT_EQ(Living(kGloop).size(), 2u);
    EXPECT_EQ(Spawner().selectedGenerateData->index, 0);
    Wait(5);
    EXPECT_EQ(Spawner().selectedGenerateData->index, 1);
    EXPECT_EQ(Spawner().ActiveEnemyCount, 6);
}

TEST_F(EnemySpawner, TakesTheFirstFreeInstanceWhateverTheOrderTheyFellIn) {
    E_controller& first = Post(kGloop, {30, 0});
    E_controller& second = Post(kGloop, {-30, 0});
    Post(kGloop, {0, 30});
    const auto& pool = Spawner().list_enemyCont;
    const std::size_t made = pool.size();
    // The retirements prove something only if the first enemy also lies first in the pool.
    ASSERT_LT(std::ranges::find(pool, &first), std::ranges::find(pool, &second));
    // The second falls before the first, so a queue of freed instances would hand out the second
    // and fail here.
    Retire(second);
    Retire(first);
    EXPECT_EQ(Spawner().Spawn(kGloop, {0, -30}).Get(), &first);
    EXPECT_EQ(Spawner().Spawn(kGloop, {0, -40}).Get(), &second);
    EXPECT_EQ(pool.size(), made);
    // Both freed instances are in use again and the third enemy never fell, so the pool has to
    // grow by one.
    Spawner().Spawn(kGloop, {0, -50});
    EXPECT_EQ(pool.size(), made + 1) << "with none free, a new instance is made";
}

TEST_F(EnemySpawner, TheRingSuitsTheField) {
    const struct {
        int stage;
        // Lambdas without captures convert to this plain function pointer; the radius comes from
        // the wave in force. For a radius of 40, the first case would accept distances between
        // 29.6 and 40.4.
        bool (*fits)(Vec2, float radius);
    } cases[] = {
        {1, [](Vec2 at, float radius) { return Length(at) > 0.74f * radius && Length(at) < 1.01f * radius; }},
        {kCorridorStage, [](Vec2 at, float radius) { return std::abs(at.x) < 18 && std::abs(at.y) == radius; }},
        {kClosedStage, [](Vec2 at, float) { return at.x == -40 && std::abs(at.y) <= 40; }},
    };
    for (const auto& test : cases) {
        Begin({.stage = test.stage});
        // Several batches give the random placement more chances to miss, and the size check below
        // keeps the loop over the enemies from passing on an empty list.
        for (int batch = 0; batch < 5; ++batch) Spawner().Enemy_NormalGenerate();
        EXPECT_GE(Spawner().list_enemyCont.size(), 5u);
        for (const auto& enemy : Spawner().list_enemyCont) {
            EXPECT_TRUE(test.fits(Where(*enemy), static_cast<float>(Spawner().selectedGenerateData->radius)))
                << test.stage;
        }
    }
}

TEST_F(EnemySpawner, OnlySolidsBlockASpot) {
    EXPECT_FALSE(EnemyGenerator::IsOverlapping({20, 0})) << "inside the activation area";
    // The enemy stands one unit beside the tested spot, so the check has to reach further than the
    // bare point.
    Post(kGloop, {21, 0});
    EXPECT_TRUE(EnemyGenerator::IsOverlapping({20, 0}));
}

TEST_F(EnemySpawner, EnemiesLeftBehindComeBackToTheRing) {
    // One enemy starts far out and never comes near, while the other starts closer and is moved
    // away later. Both ways of being left behind must lead back.
    const E_controller &neverNear = Post(kGloop, {200, 0}), &leaving = Post(kGloop, {-60, 0});
    Wait(0.1f);
    leaving.GetNode().SetPosition({-85, 0});
    Wait(0.3f);
    EXPECT_LT(Length(Where(neverNear)), 39);
    EXPECT_LT(Length(Where(leaving)), 39);
}

TEST_F(EnemySpawner, FindsTargetsForTheHero) {
    EXPECT_FALSE(Spawner().Get_NearestEnemy(0));
    EXPECT_FALSE(Spawner().Get_RandomEnemy(0));
    Node &left = Post(kGloop, {-20, 0}).GetNode(), &above = Post(kGloop, {0, 10}).GetNode();
    Node& below = Post(kGloop, {0, -10}).GetNode();
    EXPECT_EQ(Spawner().Get_NearestEnemy(0), &above) << "the earlier of two";
    // The limit is a squared distance: 225 admits the enemies at 10 units (100) but not the one at
    // 20 (400), while 625 admits all three.
    EXPECT_EQ(Spawner().Get_RandomEnemyInCircle(15 * 15), &above);
    EXPECT_EQ(Spawner().Get_RandomEnemyInCircle(25 * 25), &left) << "the first, not the nearest";
    // Angles start straight down and grow clockwise: left is 90, up is 180 and right, where nobody
    // stands, is 270. Asking for 350 still finds the enemy at 0, so the match has some tolerance
    // and wraps past the full turn.
    for (const auto& [angle, target] : {std::pair{90.0f, &left}, {180, &above}, {350, &below}, {270, nullptr}}) {
        EXPECT_EQ(Spawner().Get_RandomEnemyInAttackArea_Skill001(angle, 20), target) << angle;
    }
}

TEST_F(EnemySpawner, ALineRushCrossesTheHeroAndEndsByItself) {
    Trigger(FirstEvent(EventType::LinerMove));
    Wait(0.5f);
    const int rushers = static_cast<int>(Living(kBat).size());
    // The size of a rush varies between runs, so it is counted here and compared with the kills at
    // the end.
    EXPECT_TRUE(rushers == 12 || rushers == 18 || rushers == 24) << rushers;
    Wait(5);
    EXPECT_GT(HpLost(), 0);
    EXPECT_EQ(Watcher().killCount, rushers);
}

TEST_F(EnemySpawner, ArenasHaveTheirShape) {
    const struct {
        int stage;
        WallType shape;
        size_t walls;
        Vec2 first;
    } cases[] = {{1, WallType::circle, 10, {8, 2}},
                 {1, WallType::squeare, 8, {-6.28f, 8.28f}},
                 {kCorridorStage, WallType::squeare, 4, {-6.28f, 8.28f}}};
    for (const auto& test : cases) {
        Begin({.stage = test.stage});
        GenerateSettingSpecial event = FirstEvent(EventType::BossAppear);
        event.W_type = test.shape;
        event.enemyCount_wall = 10;
        event.wallSize = 8;
        Trigger(event);
        ASSERT_EQ(Spawner().list_enemyCont_forWall.size(), test.walls);
        EXPECT_THAT(Where(*Spawner().list_enemyCont_forWall.front()), IsNear(test.first, 0.01));
    }
}

TEST_F(EnemySpawner, TheArenaHoldsAndHurtsTheHeroAndCannotBeBroken) {
    Trigger(FirstEvent(EventType::BossAppear));
    Living(kKingGloop).at(0)->mE_Attack->DeadCall_AttackEndCheck();
    // With the boss standing still, the hero's stop and lost health can be put down to the walls.
    Living(kKingGloop).at(0)->mE_Move->moveSpeed = 0;
    EXPECT_FALSE(Hit(*Spawner().list_enemyCont_forWall.front(), 1'000'000));
    // The finger is never lifted, so the hero keeps pushing against the arena for the whole wait.
    driver->Press({540, 700});
    driver->Move({540, 400});
    Wait(4);
    EXPECT_NEAR(Distance(Where(Hero()), Spawner().lastBossCenterPosition), 30, 1);
    EXPECT_GT(HpLost(), 0);
}

TEST_F(EnemySpawner, TwoBossesSweepTheFieldAndBothMustFall) {
    // Static, because the watcher still holds its address after the test body has returned.
    static ChallengeLevelData challenge;
    challenge = *Watcher().mChallengeLevelData;
    challenge.doubleBoss = 1;
    Watcher().mChallengeLevelData = &challenge;
    Post(kGloop, {30, 0});
    const GenerateSettingSpecial& event = FirstEvent(EventType::BossAppear);
    Trigger(event);
    // The enemy posted beforehand is swept away when the bosses arrive, and that counts as a kill.
    EXPECT_EQ(Watcher().killCount, 1);
    for (const auto& [bossId, x] : {std::pair{event.enemyID_boss, -5}, {event.enemyID_boss2, 7}}) {
        EXPECT_THAT(Where(*Living(bossId).at(0)), IsNear(Vec2(x, 8), 0.2));
    }
    for (const int bossId : {event.enemyID_boss, event.enemyID_boss2}) {
        // Asked before each blow, so the second round shows that the phase outlasts the first
        // boss.
        EXPECT_TRUE(Watcher().IsBossPhase());
        Hit(*Living(bossId).at(0), 1'000'000);
        Wait(0.5f);
    }
    EXPECT_FALSE(Watcher().IsBossPhase());
}

TEST_F(EnemySpawner, TheNextFloorsEventsWaitWhileTheHeroLingers) {
    const GenerateSettingSpecial& boss = FirstEvent(EventType::BossAppear);
    Trigger(boss);
    Retire(*Living(kKingGloop).at(0));
    // This is well past the first boss's 180 seconds. The next event gets selected, yet no enemy
    // of its kind appears.
    Watcher().gameTimer = 400;
    RunLoop();
    Wait(2.5f);
    EXPECT_EQ(Spawner().selectedGenerateDataSP->index, boss.index + 1);
    EXPECT_TRUE(Living(kTusker).empty());
}

TEST_F(EnemySpawner, ARunResumedAtTheBossesTimeMeetsHim) {
    Watcher().gameTimer = kFirstBossTime;
    // Saved after the timer is set, so the relaunched run resumes at exactly the boss's time.
    Watcher().SaveTemporary();
    driver->Relaunch();
    UntilPlayBegins(*driver);
    Until([] { return Watcher().bossCounter == 1; });
    // Waiting for the counter alone would not reveal a boss who came twice.
    EXPECT_EQ(Living(kKingGloop).size(), 1u);
}

}  // namespace
}  // namespace duskrun
