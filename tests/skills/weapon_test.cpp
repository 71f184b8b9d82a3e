/*
 * Plays each weapon kind in a real run and checks what its attacks hit, how they leave, and how
 * perks and evolution change them. StartWith launches a new run with the hero facing right and the
 * weapon at rest, so levels, perks and dummies are set up after it. The tests then step the game
 * with Until or Wait, and read the hits that the dummies recorded or the state of the weapon and
 * its pool.
 */
#include "battle/field/digable_rock.h"
#include "battle/field/digable_rock_manager.h"
#include "battle/hero/player_hp.h"
#include "support/armed_battle_test.h"
#include "support/training_dummy.h"

namespace duskrun {
namespace {

using enum WeaponKind;
using testing::FloatNear;
using testing::Pointwise;

class WeaponTest : public ArmedBattleTest {
protected:
    // The pool keeps its sleeping objects too, so they are filtered out. The list is a snapshot of
    // pointers into the pool: after further steps an object in it may be asleep, and the list must
    // be taken again.
    std::vector<AttackObject*> Living() {
        std::vector<AttackObject*> living;
        for (int i = 0; i < Weapon().pool.Count(); ++i) {
            if (Weapon().pool.At(i).IsLiving()) living.push_back(&Weapon().pool.At(i));
        }
        return living;
    }
    void UntilState(PlayerAttackBase::AttackState state) {
        Until([&] { return Weapon().currentAttackState == state; });
    }
    // StartWith leaves the weapon Resting, so waiting for Resting alone would return at once,
    // before any shot. Attacking has to be seen first.
    void UntilAVolleyHasLeft() {
        UntilState(PlayerAttackBase::AttackState::Attacking);
        UntilState(PlayerAttackBase::AttackState::Resting);
    }
};

struct PiercingCase {
    WeaponKind kind;
    bool evolved;
    bool pierces;
};

class WeaponPiercingTest : public WeaponTest, public testing::WithParamInterface<PiercingCase> {};

TEST_P(WeaponPiercingTest, HurtsWhatIsAheadAndStopsForGoodWithTheGame) {
    StartWith(GetParam().kind);
    if (GetParam().evolved) EvolveWeapon();
    TrainingDummy& front = TrainingDummy::At({5, 0}, 2);
    TrainingDummy& behind = TrainingDummy::At({9, 0});
    Wait(2);
    ASSERT_FALSE(front.hits.empty());
    EXPECT_EQ(front.hits[0], Weapon().damage);
    EXPECT_EQ(!behind.hits.empty(), GetParam().pierces);

    // The attack under way is allowed to end, so that the stop comes during a rest and has to
    // prevent the next one.
    Until([&] { return Weapon().currentAttackState == PlayerAttackBase::AttackState::Resting; });
    Attacks().GameOver_AttackStop();
    // Earlier hits are dropped, so whatever is found after the wait was dealt after the stop.
    front.hits.clear();
    Wait(1.5f);
    EXPECT_TRUE(front.hits.empty());
}

// The Pick and the RivetGun pierce only once evolved, the Blaster in neither form, and the other
// three in both.
INSTANTIATE_TEST_SUITE_P(EachWeapon, WeaponPiercingTest,
                         testing::Values(PiercingCase{Pick, false, false}, PiercingCase{Pick, true, true},
                                         PiercingCase{RivetGun, false, false}, PiercingCase{RivetGun, true, true},
                                         PiercingCase{Blaster, false, false}, PiercingCase{Blaster, true, false},
                                         PiercingCase{Sickle, false, true}, PiercingCase{Sickle, true, true},
                                         PiercingCase{Hammer, false, true}, PiercingCase{Hammer, true, true},
                                         PiercingCase{Sunshard, false, true}, PiercingCase{Sunshard, true, true}));

TEST_F(WeaponTest, ThePickFliesAtTheNearestEnemyAndARockStopsIt) {
    StartWith(Pick);
    Spawn(1, {0, -25});
    Until([&] { return !Living().empty(); });
    // The hero looks along 0 degrees, so -90 shows that the throw follows the enemy below him and
    // not his facing.
    EXPECT_NEAR(AngleOf(Living()[0]->moveVector), -90, 1);

    // The rock is added with the pick already in flight, and after the angle is read, because a
    // stopped pick is no longer among the living.
    DigableRockManager::Inst->AddRock(RockLayout::WallType::normal, {0, -8});
    Wait(0.25f);
    EXPECT_TRUE(Living().empty());
}

TEST_F(WeaponTest, ASlashOrASwingThatTouchesARockSparesWhatItMeetsLaterInTheSameStep) {
    for (const WeaponKind kind : {Sickle, Hammer}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Launches a new run for each kind, so the rock and the dummy of the previous turn are
        // gone.
        StartWith(kind);
        // Both far from the hero, so that only the contacts below reach them.
        const DigableRock& rock = DigableRockManager::Inst->AddRock(RockLayout::WallType::normal, {0, -40});
        const TrainingDummy& dummy = TrainingDummy::At({0, 40});
        Until([&] { return !Living().empty(); });
        AttackObject& blade = *Living()[0];
        Component& contacts = blade;
        // The contacts are delivered by hand with no step between them, which fixes their order:
        // first the rock, then the dummy. The rock alone must end the blade, and the second
        // contact must then do nothing.
        contacts.OnTriggerEnter(*rock.GetComponent<Collider>());
        contacts.OnTriggerEnter(*dummy.GetComponent<Collider>());
        EXPECT_TRUE(dummy.hits.empty());
        EXPECT_FALSE(blade.IsLiving());
    }
}

TEST_F(WeaponTest, TheRivetGunEmptiesItsMagazineAndReloadsUnlessKillsRefillIt) {
    StartWith(RivetGun);
    Until([&] { return Weapon().counter_skill1 == 0; });
    // The counter holds the rounds left, and an empty magazine costs seven cool times. coolTime is
    // in milliseconds and restCoolTime in seconds: a coolTime of 500 would give 3.5.
    EXPECT_NEAR(Weapon().restCoolTime, 7 * Weapon().coolTime / 1000.0, 0.02);
    Until([&] { return Weapon().counter_skill1 == 6; });

    Perks().skill001_isBulletCure = true;
    UntilAVolleyHasLeft();
    // The shot is already on its way when the dummy appears. One of six rounds is spent, so the
    // counter is 5, and the kill brings it back to 6.
    TrainingDummy::At({12, 0}).hp = 1;
    EXPECT_EQ(Weapon().counter_skill1, 5);
    Wait(0.25f);
    EXPECT_EQ(Weapon().counter_skill1, 6);
}

TEST_F(WeaponTest, AReloadIsNeverNegative) {
    StartWith(RivetGun);
    // The reduction is chosen far above the cool time, so a plain subtraction would fall below
    // zero. The rest must end at 0 instead.
    Perks().skill001_coolTimeDownValue = 1000;
    Weapon().coolTime = 100;
    Until([&] { return Weapon().counter_skill1 == 0; });
    EXPECT_NEAR(Weapon().restCoolTime, 0, 0.02);
}

TEST_F(WeaponTest, TheBlasterFansOutAndItsPerkLengthensTheFlight) {
    StartWith(Blaster);
    RaiseWeapon(2);
    Perks().skill002_addLifeTime = 200;
    UntilAVolleyHasLeft();
    std::vector<float> angles;
    for (const AttackObject* stone : Living()) angles.push_back(AngleOf(stone->moveVector));
    // The order counts as well as the values: the middle stone comes first, then pairs that open
    // by 10 degrees to either side.
    EXPECT_THAT(angles, Pointwise(FloatNear(0.01f), std::vector<float>{0, -10, 10, -20, 20}));
    // The perk's 200 is added to the thrown stone and not to the weapon's own lifeTime: a weapon
    // at 1000 throws stones of 1200.
    EXPECT_EQ(Living().at(0)->lifeTime, Weapon().lifeTime + 200);
}

TEST_F(WeaponTest, TheSicklesPerksAddASlashBehindAndWavesThatReachFurther) {
    StartWith(Sickle);
    Perks().skill003_attackUnitAddCount = 1;
    Perks().skill003_isAddWave = true;
    // One dummy stands behind the hero for the added slash, the other far ahead for the wave. A
    // count of exactly one also rules out a double hit.
    TrainingDummy& behind = TrainingDummy::At({-5, 0});
    TrainingDummy& far = TrainingDummy::At({24, 0});
    UntilAVolleyHasLeft();
    Wait(0.7f);
    EXPECT_EQ(behind.hits.size(), 1u);
    EXPECT_EQ(far.hits.size(), 1u);
}

TEST_F(WeaponTest, AnEvolvedSlashHealsOnceHoweverManyItCuts) {
    StartWith(Sickle);
    EvolveWeapon();
    TrainingDummy::At({6, 0});
    TrainingDummy& second = TrainingDummy::At({9, 0});
    Player_HP& health = *Hero().mPlayer_HP;
    health.Hp = 10;
    Until([&] { return !second.hits.empty(); });
    // With an Hp_initial of 100 one heal of 3% gives 13, while a heal for each of the two dummies
    // would give 16.
    EXPECT_FLOAT_EQ(health.Hp, 10 + 0.03f * health.Hp_initial());
}

TEST_F(WeaponTest, TheHammerSweepsFromLeftToRightWithItsPerksKnockBack) {
    StartWith(Hammer);
    Perks().skill004_nockBackRate = 2;
    TrainingDummy& left = TrainingDummy::At(DirectionOf(55) * 8.0f);
    TrainingDummy& right = TrainingDummy::At(DirectionOf(-55) * 8.0f);
    TrainingDummy& behind = TrainingDummy::At({-8, 0});
    // Stops at the first hit on the left, at 55 degrees. The right one, at -55, must still be
    // untouched at that moment, which proves the direction of the sweep.
    Until([&] { return !left.hits.empty(); });
    EXPECT_TRUE(right.hits.empty());
    Wait(0.4f);
    EXPECT_EQ(right.hits.size(), 1u);
    EXPECT_TRUE(behind.hits.empty());
    // The perk multiplies the rate in the weapon's record: a rate of 3 would arrive as 6.
    EXPECT_EQ(right.lastNockBack, 2 * Record(4).mSO_SkillParemeter_this->nockBackRate);
}

TEST_F(WeaponTest, TheSunshardsFourthVolleyGoesAllTheWayRound) {
    StartWith(Sunshard);
    // A volley has already left during StartWith, so the count is set back to a known start.
    Weapon().skill005_counter = 0;
    TrainingDummy& ahead = TrainingDummy::At({8, 0});
    TrainingDummy& above = TrainingDummy::At({0, 8});
    Until([&] { return !above.hits.empty(); });
    // The dummy above is first reached by the fourth volley. By then the one ahead has been hit by
    // all four, and the counter has wrapped to 0.
    EXPECT_EQ(ahead.hits.size(), 4u);
    EXPECT_EQ(Weapon().skill005_counter, 0);
}

}  // namespace
}  // namespace duskrun
