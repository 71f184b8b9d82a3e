/*
 * Checks what each daily modifier does to a running battle by playing the battle twice and
 * comparing one figure. StartWith writes the chosen buff and debuff into the player's save and
 * begins the run, then a measure method stages a situation and returns a float. The table pairs
 * each modifier with a measure and the direction its figure should move, and DailyModifier runs
 * one test per row. The tests after it cover what a single comparison can't: a cap, values outside
 * the table and damage that depends on movement.
 */
#include "battle/hero/player_hp.h"
#include "battle/hero/player_item_manager.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_power_manager.h"
#include "battle/run/daily_challenge_manager.h"
#include "drive/bot.h"
#include "enemies/e_controller.h"
#include "enemies/e_hp.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/body.h"
#include "skills/player_attack_manager.h"
#include "support/run_test.h"
#include "ui/battle/ui_briefings.h"
#include "ui/battle/ui_level_up.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using Buff = DailyChallengeManager::Buff;
using Debuff = DailyChallengeManager::Debuff;

constexpr int kStage = 102;
constexpr int kWalker = 1;
constexpr int kElite = 101;

/// Each measure does something in the running battle, and answers a figure that a modifier should move.
class DailyChallenge : public RunTest {
public:
    // The modifiers travel as plain ints in the save, so the run reads them as it would a real
    // player's. Calling this again within a test begins a fresh run with another pair.
    void StartWith(Buff buff, Debuff debuff) {
        StartQuiet({.stage = kStage, .edit = [=](PlayerSaveData& player) {
                        player.dailyChallenge_buff = static_cast<int>(buff);
                        player.dailyChallenge_debuff = static_cast<int>(debuff);
                    }});
        Disarm();
        driver->TapWhenReady("StartRun");
        // The measures start only once the briefing has closed, or they would time and count
        // things while it is still up.
        Until([] { return !UI_Manager::Inst->mUI_DailyChallengeInfo->GetNode().IsActive(); });
    }

    // Read after one level-up, so the figure is the requirement of the level just reached, not the
    // one the run began with.
    float ExpForNextLevel() {
        LevelUp();
        return Hero().mPlayer_LevelCont->requiredExp;
    }
    float PickupReach() {
        LevelUp();
        return Hero().mPlayer_ItemManager->trans_getItemArea->LocalScale().x;
    }
    // Sums levels over the hero's whole attack list, so an extra card and a double level both
    // raise the same figure.
    float SkillLevelsAfterALevelUp() {
        LevelUp();
        int levels = 0;
        for (const auto& skill : Hero().mPlayer_AttackManager->list_attackUnitSetting) levels += skill.skillLevel;
        return static_cast<float>(levels);
    }
    float CardsOffered() {
        OpenCards();
        const auto isShown = [](const auto& card) { return card->GetNode().IsActive(); };
        return static_cast<float>(std::ranges::count_if(UI_Manager::Inst->mUI_LevelUp->array_skillContents, isShown));
    }
    // These gifts fill up slots. Once its slots are full, a manager offers only skills that are
    // already owned, so fewer slots mean fewer ids on offer.
    float NewSkillsOfferedWithFiveOfEach() {
        for (const int id : {10, 11, 12, 13, 100, 101, 102, 103, 104}) Give(id);
        return static_cast<float>(Hero().mPlayer_AttackManager->Get_EnhancableIDs(false).size() +
                                  Hero().mPlayer_PowerManager->Get_EnhancableIDs(false).size());
    }
    float DistanceWalked() {
        driver->Drag({500, 500}, {700, 500}, 1);
        return Hero().GetNode().Position().x;
    }
    // The damage comes first, because a hero at full health could not show a full heal.
    float HpAfterTheMinute() {
        Hurt(50);
        PassSecond(60);
        return Hp();
    }
    // The 50 lost leaves room for the cure of 20, so even a doubled cure would not be hidden by
    // the maximum.
    float HpAfterACure() {
        Hurt(50);
        Hero().mPlayer_HP->Cure(20, true);
        return Hp();
    }
    float HpAfterStanding() {
        Wait(2.2f);
        return Hp();
    }
    float HpAfterATouch() {
        PassSecond(60);  // the first minute's touch is too slight for a share of it to count
        Spawn(kElite, {0, 0});
        Until([] { return Hp() < Hero().mPlayer_HP->Hp_max; });
        return Hp();
    }
    // The walker is put at the origin and left there for 0.9 seconds, long enough for more than
    // one hit to land on a plain hero. Longer invincibility lets fewer through.
    float HpAfterALongTouch() {
        Spawn(kWalker, {0, 0});
        Wait(0.9f);
        return Hp();
    }
    float AttackAfterTenSeconds() {
        PassSecond(10);
        return Hero().mPlayer_AttackManager->BaseAttackDamage();
    }
    // The figure is the cut and not the cooldown itself, so it rises as cooldowns get shorter.
    float CoolDownCut() { return Hero().mPlayer_AttackManager->coolTimeRate(); }
    float EnemySpeed() {
        const Ref<Body> body = Spawn(kWalker, {30, 0}).GetComponent<Body>();
        Wait(1.5f);
        return Length(body->Velocity());
    }
    float EliteHp() { return static_cast<float>(Spawn(kElite, {30, 0}).mE_HP->Hp_max); }
    float EnemiesAfterTheMinute() {
        PassSecond(60);
        return static_cast<float>(EnemyGenerator::Inst->ActiveEnemyCount);
    }
    // The timing starts after the cards have come and gone, so a faster clock must survive a
    // level-up to show here.
    float StageSecondsAfterALevelUp() {
        LevelUp();
        const float before = Watcher().gameTimer;
        Wait(1);
        return Watcher().gameTimer - before;
    }
    float DarknessShown() { return driver->IsShown("Darkness") ? 1 : 0; }

protected:
    static float Hp() { return Hero().mPlayer_HP->Hp; }
    // Puts the clock just short of the mark and lets the game cross it by itself, so that whatever
    // is tied to that second fires. For 60 the clock is set to 59.9 and runs past 60 during the
    // wait. The seconds jumped over are never played.
    void PassSecond(float second) {
        Watcher().gameTimer = second - 0.1f;
        Wait(0.3f);
    }
    void OpenCards() {
        Hero().mPlayer_LevelCont->ExpGet(Hero().mPlayer_LevelCont->requiredExp);
        Until([] { return UI_Manager::Inst->mUI_LevelUp->IsOpen(); });
    }
    // Opens the cards and lets the bot deal with them, however many picks the modifier grants.
    void LevelUp() {
        OpenCards();
        Bot bot(*driver);
        // The limit is in unscaled time, as a loop on game time might never end while the cards
        // hold the game still.
        for (const double end = Time::UnscaledElapsed() + 3; Time::UnscaledElapsed() < end;) bot.Act();
        bot.LetGo();
    }
};

enum Change { kFalls, kRises };

// One row of the table. The variant tells a buff from a debuff, and the measure is a pointer to a
// public method, called on the test's own fixture.
struct Modifier {
    const char* name;
    std::variant<Buff, Debuff> modifier;
    float (DailyChallenge::*measure)();
    Change change;
};

// GoogleTest finds this by its name and prints the row's name in place of the raw bytes of the
// struct.
void PrintTo(const Modifier& row, std::ostream* out) { *out << row.name; }

// A measure may serve several rows: ExpForNextLevel must fall for LessExpNeeded and rise for
// MoreExpNeeded. A new row needs a name of its own, since the name becomes part of the test's
// name.
const Modifier kModifiers[] = {
    {"LessExpNeeded", Buff::LessExpNeeded, &DailyChallenge::ExpForNextLevel, kFalls},
    {"GrowingPickupArea", Buff::GrowingPickupArea, &DailyChallenge::PickupReach, kRises},
    {"Speed", Buff::Speed, &DailyChallenge::DistanceWalked, kRises},
    {"FullHealEachMinute", Buff::FullHealEachMinute, &DailyChallenge::HpAfterTheMinute, kRises},
    {"AttackWhileUnhurt", Buff::AttackWhileUnhurt, &DailyChallenge::AttackAfterTenSeconds, kRises},
    {"LongerInvincibility", Buff::LongerInvincibility, &DailyChallenge::HpAfterALongTouch, kRises},
    {"MoreHealing", Buff::MoreHealing, &DailyChallenge::HpAfterACure, kRises},
    {"ShorterCoolDown", Buff::ShorterCoolDown, &DailyChallenge::CoolDownCut, kRises},
    {"TwoCards", Buff::TwoCards, &DailyChallenge::SkillLevelsAfterALevelUp, kRises},
    {"DoubleLevels", Buff::DoubleLevels, &DailyChallenge::SkillLevelsAfterALevelUp, kRises},
    {"StandingHurts", Debuff::StandingHurts, &DailyChallenge::HpAfterStanding, kFalls},
    {"FastEnemies", Debuff::FastEnemies, &DailyChallenge::EnemySpeed, kRises},
    {"FastTime", Debuff::FastTime, &DailyChallenge::StageSecondsAfterALevelUp, kRises},
    {"LessHealing", Debuff::LessHealing, &DailyChallenge::HpAfterACure, kFalls},
    {"FewerSlots", Debuff::FewerSlots, &DailyChallenge::NewSkillsOfferedWithFiveOfEach, kFalls},
    {"HarderTouch", Debuff::HarderTouch, &DailyChallenge::HpAfterATouch, kFalls},
    {"MoreExpNeeded", Debuff::MoreExpNeeded, &DailyChallenge::ExpForNextLevel, kRises},
    {"StrongElites", Debuff::StrongElites, &DailyChallenge::EliteHp, kRises},
    {"FewerCards", Debuff::FewerCards, &DailyChallenge::CardsOffered, kFalls},
    {"Darkness", Debuff::Darkness, &DailyChallenge::DarknessShown, kRises},
    {"EliteEachMinute", Debuff::EliteEachMinute, &DailyChallenge::EnemiesAfterTheMinute, kRises},
};

class DailyModifier : public DailyChallenge, public testing::WithParamInterface<Modifier> {};

TEST_P(DailyModifier, MovesItsFigure) {
    const auto& [name, modifier, measure, change] = GetParam();
    // Every day has a debuff, so the plain day gets one that leaves the figure alone.
    const Debuff harmless = measure == &DailyChallenge::DarknessShown ? Debuff::FewerCards : Debuff::Darkness;
    // The plain run comes first, with the same harmless debuff that a buff's run will have.
    StartWith(Buff::Nothing, harmless);
    const float plain = (this->*measure)();

    const Buff* buff = std::get_if<Buff>(&modifier);
    // Just one modifier differs between the runs. A buff joins the harmless debuff, while a debuff
    // takes its place and leaves the buff at Nothing.
    StartWith(buff ? *buff : Buff::Nothing, buff ? harmless : std::get<Debuff>(modifier));
    const float modified = (this->*measure)();
    // The difference is turned so that the expected direction is positive: a fall from 100 to 96
    // gives 4. The margin of 0.05 keeps rounding and timing noise from passing as an effect.
    EXPECT_GT(change == kRises ? modified - plain : plain - modified, 0.05f) << plain << " became " << modified;
}

INSTANTIATE_TEST_SUITE_P(, DailyModifier, testing::ValuesIn(kModifiers),
                         [](const auto& row) { return row.param.name; });

// Twelve marks of ten seconds are passed unhurt and the bonus must end at exactly 1. A single
// point of damage then takes all of it, not one step.
TEST_F(DailyChallenge, TheAttackBuffIsCappedAndLostToOneHit) {
    StartWith(Buff::AttackWhileUnhurt, Debuff::Darkness);
    for (float second = 10; second <= 120; second += 10) PassSecond(second);
    EXPECT_EQ(Hero().status_buff_attack, 1);
    Hurt(1);
    EXPECT_EQ(Hero().status_buff_attack, 0);
}

// The casts put numbers into the save that the table has no row for, as a damaged save might. The
// run must still start and keep its normal time scale.
TEST_F(DailyChallenge, ModifiersThatTheTableLacksLeaveAPlainRun) {
    StartWith(static_cast<Buff>(99), static_cast<Debuff>(99));
    EXPECT_TRUE(Watcher().IsPlaying());
    EXPECT_EQ(Time::Scale(), 1);
}

// Two seconds of walking cost nothing, then 2.2 seconds of standing cost exactly 4, so the harm
// depends on standing still and not on time alone.
TEST_F(DailyChallenge, HotGroundSparesAHeroWhoKeepsMoving) {
    StartWith(Buff::Nothing, Debuff::StandingHurts);
    const float before = Hp();
    driver->Drag({500, 500}, {900, 500}, 2);
    EXPECT_EQ(Hp(), before);
    Wait(2.2f);
    EXPECT_EQ(Hp(), before - 4);
}

}  // namespace
}  // namespace duskrun
