/*
 * Tests the hero's health, death, experience, powers and talents in a quiet battle where the test
 * deals each hit and gift itself. Expected values are mostly worked out from the hero's own power
 * parameters, so they follow changes to the skill data. Talents are tested by putting a table with
 * a single talent in place of the real one and starting a run with it.
 */
#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_power_manager.h"
#include "battle/hero/player_special.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_generator.h"
#include "data/data_base.h"
#include "engine/physics/character_controller.h"
#include "persistence/save_loader.h"
#include "skills/player_attack_manager.h"
#include "support/battle_test.h"

namespace duskrun {
namespace {

using testing::ElementsAre;

constexpr int kGuard = 101, kMaxHp = 102, kRegeneration = 103, kMoveSpeed = 108, kExpUp = 110;

class HeroTest : public BattleTest {
protected:
    static Player_HP& Health() { return *Hero().mPlayer_HP; }
    static Player_LevelCont& Levels() { return *Hero().mPlayer_LevelCont; }
    static float PowerUp(PowerUpType type) { return Hero().mPlayer_PowerManager->Get_PowerUpParameter(type); }
    static StagePlayingData Snapshot() {
        StagePlayingData snapshot;
        Hero().FillSnapshot(snapshot);
        return snapshot;
    }

    /// Starts with this one SP talent, at this value.
    void StartWithTalent(std::string name, float value) {
        StartQuiet({.edit = [&](PlayerSaveData& player) {
            DataBase::Inst->mSO_TalentData.spTalentDatas.Replace({{.level = 1, .talentName = name, .value = value}});
            player.SPTalentLevel = 1;
        }});
    }
    // Gives the full requirement, takes the first card and waits a moment, as the new level is not
    // in place at the tap.
    void LevelUp() {
        Levels().ExpGet(Levels().requiredExp);
        driver->TapWhenReady("Card0");
        Wait(0.2f);
    }
};

TEST_F(HeroTest, AHitIsReducedFlatThenByRateAndAlwaysCostsOne) {
    StartQuiet();
    Hero().status_reduceDamage = 4;
    Give(kGuard, 2);
    Hurt(24);
    // The flat 4 comes off first, 24 to 20, and the guard rate then cuts what is left. At a rate
    // of 0.1 he would lose 18; in the other order it would be 17.6.
    const float afterFirst = 100 - 20 * (1 - PowerUp(PowerUpType::guardUp));
    EXPECT_FLOAT_EQ(Health().Hp, afterFirst);

    // A hit right after another is refused, however strong. The wait that follows lets this
    // protection run out.
    EXPECT_FALSE(Hero().mIDamagable->AttackDamage(1000, {}, 0));
    Wait(0.3f);
    // The flat reduction of 4 is more than this hit of 2, so only the minimum of one point is
    // lost.
    Hero().mIDamagable->AttackDamage(2, {}, 0);
    EXPECT_FLOAT_EQ(Health().Hp, afterFirst - 1);
}

TEST_F(HeroTest, MoreMaximumHpDoesNotHealButRegenerationDoes) {
    StartQuiet();
    Give(kMaxHp);
    Give(kRegeneration);
    EXPECT_GT(Health().Hp_max, 100);
    // The two waits stand on either side of five seconds, when the healing comes. It is a share of
    // the raised maximum, not of the 100 he began with.
    Wait(4.9f);
    EXPECT_EQ(Health().Hp, 100);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Health().Hp, 100 + Health().Hp_max * PowerUp(PowerUpType::cureHP));
}

TEST_F(HeroTest, HeDiesOnceAndStaysStillUntilHeIsRevived) {
    StartQuiet();
    Hurt(1000);
    // He is dead already, so a second cause of death must change nothing. The speed power given
    // next must not set him walking either.
    Hero().PlayerDeathCall(GameWatcher::GameOverReason::TimeOver);
    Give(kMoveSpeed);
    EXPECT_EQ(Hero().mMoveController2D->walkSpeed, 0);

    driver->TapWhenReady("ReviveAd");
    Wait(2);
    EXPECT_EQ(Watcher().continueCount, 1);
    EXPECT_EQ(Health().Hp, 100);
    EXPECT_GT(Hero().mMoveController2D->walkSpeed, 11);
}

TEST_F(HeroTest, ExperienceGrowsWithTheMinuteAndNoLevelIsLostToASnapshot) {
    StartQuiet();
    Give(kExpUp);
    Watcher().minuteCounter = 2;
    Hero().GetExp(2);
    // The 2 points are multiplied by the minute counter plus one, 2 * 3 = 6, and then by the
    // experience bonus. What exceeds the first requirement must carry over.
    const float earned = 2 * 3 * (1 + PowerUp(PowerUpType::ExpUp)), over = earned - Levels().requiredExp;
    driver->Until("LevelUp");
    EXPECT_EQ(Levels().Level, 1);
    // While the cards are open the level is not yet gained, so a snapshot keeps level 1 with all
    // the experience, and a resumed run can still claim it.
    EXPECT_EQ(std::pair(Snapshot().playerLevel, Snapshot().exp), std::pair(1, static_cast<int>(earned)));

    driver->TapWhenReady("Card0");
    // Right after the tap the snapshot already has level 2 and only the remainder, so the same
    // experience can't pay for the level twice. The snapshot holds whole points, hence the casts.
    EXPECT_EQ(std::pair(Snapshot().playerLevel, Snapshot().exp), std::pair(2, static_cast<int>(over)));
    Wait(0.2f);
    EXPECT_EQ(Levels().Level, 2);
    EXPECT_FLOAT_EQ(Levels().Exp, over);
}

TEST_F(HeroTest, FullSlotsOfferOnlyWhatIsOwnedAndChestsFavourLowLevels) {
    StartQuiet();
    Player_PowerManager& powers = *Hero().mPlayer_PowerManager;
    powers.skillMaxCount = 3;
    Give(kGuard, 1);
    Give(kMaxHp, 3);
    // Two of the three slots are taken, so powers not yet owned are still on offer. The next gift
    // fills the last slot and, at level 5, is itself no longer offered.
    EXPECT_EQ(powers.Get_EnhancableIDs(false).size(), 12);
    Give(kExpUp, 5);
    EXPECT_THAT(powers.Get_EnhancableIDs(false), ElementsAre(kGuard, kMaxHp));
    // For chests an id appears once for each level it lacks up to 5: level 1 gives four entries
    // and level 3 gives two. A random draw from the list thus leans to low levels.
    EXPECT_THAT(powers.Get_EnhancableIDs(true), ElementsAre(kGuard, kGuard, kGuard, kGuard, kMaxHp, kMaxHp));
}

TEST_F(HeroTest, TheCutInPlaysWhileTimeStandsStillAndRaisesItsSkills) {
    StartQuiet();
    Player_Special& special = *Hero().GetComponentInChildren<Player_Special>();
    special.superLevelupSkillIndex = {0};
    special.skillLevel = 3;
    // With game time stopped, the cut-in has to run on unscaled time to finish, and it must set
    // the scale back to 1 at the end.
    Time::SetScale(0);
    special.PlayerSpecial_Start();
    Wait(1.6f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GE(Hero().mPlayer_AttackManager->Get_AttackUnitSettingData(0)->skillLevel, 3);
}

TEST_F(HeroTest, TheFreePickGivesACardButNoLevel) {
    StartWithTalent("FirstSkillGet", 1);
    driver->TapWhenReady("Card0", 2);
    Wait(0.2f);
    EXPECT_EQ(Levels().Level, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HeroTest, TheRerollAndTheLastStandServeOnce) {
    StartWithTalent("SkillRefleash", 1);
    Levels().ExpGet(Levels().requiredExp);
    driver->TapWhenReady("Reroll");
    driver->Until("Card0");
    // The new cards are up but the button is gone, so the reroll can't be used again in this run.
    EXPECT_FALSE(driver->IsShown("Reroll"));

    StartWithTalent("Invincible", 1);
    // The first deadly hit leaves him at 1 HP, and a second one 1.9 seconds later is still held
    // off. The next one kills him, since the talent works once.
    Hurt(1000);
    Wait(1.9f);
    Hero().mIDamagable->AttackDamage(1000, {}, 0);
    EXPECT_EQ(Health().Hp, 1);
    Hurt(1000);
    EXPECT_TRUE(Hero().IsDead());
}

TEST_F(HeroTest, TalentsThatAreValuesReachTheirReaders) {
    // The 80 points lost leave room for the healing, so the maximum can't hide part of a gain.
    const auto hpAfter = [](const std::function<void()>& healing) {
        Hurt(80);
        healing();
        return Health().Hp;
    };
    // Keeps the strongest of ten checks on a blow of 100, so one check that comes out low does not
    // decide the figure.
    const auto strongestOfTen = [] {
        int strongest = 0;
        for (int i = 0; i < 10; ++i) strongest = std::max(strongest, Hero().mPlayer_AttackManager->CriticalCheck(100));
        return static_cast<float>(strongest);
    };
    const auto bossDrops = [](SO_ItemSetting::ItemType type) {
        ItemGenerator::Inst->CreateItemCheck({50, 0}, 25, 1, EnemyData::EnemyType::Boss);
        const auto offers = [type](const auto& item) { return item->Offers(type); };
        return static_cast<float>(std::ranges::count_if(ItemGenerator::Inst->list_itemContPool, offers));
    };
    using enum SO_ItemSetting::ItemType;
    struct Case {
        const char* name;
        float value;
        std::function<float()> measure;
        float gain;
    };
    // Each gain is the figure at the given value minus the figure at 0. CureUp at 0.5 turns a cure
    // of 10 into 15, a gain of 5, and Cure20_AtLevelUp heals 0.2 of 100 HP.
    const Case cases[] = {
        {"CureUp", 0.5f, [&] { return hpAfter([] { Health().Cure(10, false); }); }, 5},
        {"Cure20_AtLevelUp", 0.2f, [&] { return hpAfter([this] { LevelUp(); }); }, 20},
        {"CriticalUp", 1, strongestOfTen, 100},
        {"Damage1000", 1, strongestOfTen, 900},
        {"DarknessDown", 0.5f, [] { return Hero().statusSP_antiDarkness; }, 0.5f},
        {"Drop_Equip", 1, [&] { return bossDrops(RandomEuip); }, 1},
        {"Drop_Cure", 1, [&] { return bossDrops(GetHp); }, 1},
        {"Drop_Coin", 1, [&] { return bossDrops(GetCoin); }, 1},
        {"Drop_EnhanceItem", 1, [&] { return bossDrops(RandomEnhance); }, 1},
        {"MoveSpeedUp", 1, [] { return Hero().mMoveController2D->walkSpeed; }, 0},
    };
    for (const Case& c : cases) {
        // Both runs carry the same talent and differ only in its value, so the difference can come
        // from nothing else in the setup.
        StartWithTalent(c.name, 0);
        const float without = c.measure();
        StartWithTalent(c.name, c.value);
        EXPECT_FLOAT_EQ(c.measure() - without, c.gain) << c.name;
    }
}

}  // namespace
}  // namespace duskrun
