/*
 * Checks how the attack manager moves its records through levels and states, and how its rates
 * reach the weapon and the critical roll. Each test arms the hero with one weapon, then raises
 * levels through the manager or replaces the records from a snapshot. The outcome is read from the
 * record, from the lists of ids the manager offers, or from the weapon itself.
 */
#include "battle/hero/player_power_manager.h"
#include "battle/run/in_game_mission_manager.h"
#include "support/armed_battle_test.h"

namespace duskrun {
namespace {

using enum AttackUnitSetting::EnhanceState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AttackManagerTest : public ArmedBattleTest {
protected:
    /// Rebuilds the records, as a new floor does, for weapons that have not started on this one.
    void Restore(std::vector<StoredAttackUnit> records) {
        // The snapshot is local, so the pointer handed to Initialize is good only until this
        // function returns.
        const StagePlayingData snapshot{.list_attackUnitSetting = std::move(records)};
        Attacks().Initialize({}, &snapshot);
    }
    static Player_PowerManager& Powers() { return *Hero().mPlayer_PowerManager; }
};

TEST_F(AttackManagerTest, AWeaponGrowsWaitsForItsSupportAndEvolves) {
    StartWith(WeaponKind::Blaster);
    EXPECT_THAT(Attacks().Get_EnhancableIDs(true), ElementsAre(2, 2, 2, 2));
    EXPECT_THAT(Attacks().Get_EnhancableIDs(false), testing::AllOf(Contains(2), Not(Contains(0))));
    // With room for one skill, the weapon already held fills the only place, so nothing but id 2
    // may be offered.
    Attacks().skillMaxCount = 1;
    EXPECT_THAT(Attacks().Get_EnhancableIDs(false), ElementsAre(2));

    RaiseWeapon(5);
    EXPECT_EQ(Record(2).skillLevel, 5);
    // Level 5 is the top before evolution: the weapon is no longer offered for enhancing, and
    // without its support it is not listed as waiting to evolve either.
    EXPECT_THAT(Attacks().Get_EnhancableIDs(true), IsEmpty());
    EXPECT_THAT(Attacks().Get_WaitEvolveIDs(), IsEmpty());

    Attacks().SkillLevelUp(kWeaponSupport);
    EXPECT_THAT(Attacks().Get_WaitEvolveIDs(), ElementsAre(2));
    RaiseWeapon(2);
    // The evolved record reads 10 rather than 6: evolution sets a level of its own instead of
    // adding one.
    EXPECT_EQ(Record(2).skillLevel, 10);
    EXPECT_EQ(Record(2).currentState, EvolveFinish);
    EXPECT_TRUE(Weapon().isEvolve);
}

TEST_F(AttackManagerTest, ASupportReadiesEverySkillThatWaitsForIt) {
    StartWith(WeaponKind::Blaster);
    Restore({{3, 5, waitSurportSkillGet}, {4, 5, waitSurportSkillGet}});
    Attacks().SkillLevelUp(kWeaponSupport);
    EXPECT_THAT(Attacks().Get_WaitEvolveIDs(), ElementsAre(3, 4));
}

TEST_F(AttackManagerTest, ThePicksPerkTopsItUpOnANewFloorAndItFindsItsSupportAfterwards) {
    StartWith(WeaponKind::Blaster);
    Perks().skill000_isFirstLevel2 = true;
    // Stored level 4 plus the perk's one level makes 5, so the record must also leave Enhancable
    // and wait for its support.
    Restore({{0, 4, Enhancable}});
    EXPECT_EQ(Record(0).skillLevel, 5);
    EXPECT_EQ(Record(0).currentState, waitSurportSkillGet);

    // Here the support comes from saved power-up data, after the records were built, and the event
    // is raised by hand to announce it.
    const StagePlayingData snapshot{.list_powerUpData = {{.index = kWeaponSupport, .ingameLevel = 1}}};
    Powers().Initialize(&snapshot);
    Powers().event_PowerLevelUp.Raise();
    EXPECT_EQ(Record(0).currentState, EvolveReady);
}

TEST_F(AttackManagerTest, ThePicksPerkNeverEvolvesIt) {
    StartWith(WeaponKind::Blaster);
    Perks().skill000_isFirstLevel2 = true;
    // At level 5 and ready, one more level would be the evolving one, so the perk must leave this
    // record alone.
    Restore({{0, 5, EvolveReady}});
    EXPECT_EQ(Record(0).skillLevel, 5);
    EXPECT_EQ(Record(0).currentState, EvolveReady);
}

TEST_F(AttackManagerTest, RatesReachTheWeapon) {
    StartWith(WeaponKind::Pick);
    // The plain values are read first because the update writes over the weapon's working values.
    const int plainDamage = Weapon().damage;
    const int plainRest = Weapon().coolTime;
    Perks().coolTimeRate = 0.5f;
    Perks().attackUpRate_onlyEquipDamage = 1;
    InGame_MissionManager::Inst->leftTime = 29;
    Attacks().EquipRaritySkillMod_PamameterUpdate();
    EXPECT_EQ(Weapon().coolTime, plainRest / 2);
    EXPECT_NEAR(Weapon().damage, plainDamage * 5 * 2, 10);
}

TEST_F(AttackManagerTest, TheTenfoldHitSharesTheCriticalRoll) {
    StartWith(WeaponKind::Pick);
    Hero().statusSP_criticalRate = 0.3f;
    // One roll serves both rates: below 0.3 the hit doubles, from 0.3 to 0.5 it is tenfold, and
    // the rest stays plain. Of 5000 rolls that makes 1500, 1000 and 2500; separate rolls would
    // give other shares. The margin of 150 is more than four standard deviations, so chance seldom
    // fails the test.
    Hero().statusSP_criticalRate10 = 0.5f;
    std::map<int, int> outcomes;
    for (int i = 0; i < 5000; ++i) ++outcomes[Attacks().CriticalCheck(10)];
    EXPECT_NEAR(outcomes[20], 1500, 150);
    EXPECT_NEAR(outcomes[100], 1000, 150);
    EXPECT_NEAR(outcomes[10], 2500, 150);
}

}  // namespace
}  // namespace duskrun
