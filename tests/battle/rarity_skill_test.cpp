/*
 * Puts one equipment skill row at a time into a fresh battle and measures what the hero, his
 * enemies or the dummies feel of it. Wear writes the row and a matching worn piece while the
 * battle is being set up, then a test provokes the trigger and reads health, damage or rates.
 * Tables of cases hold lambdas that run only after Wear, so they see the managers of the current
 * battle. The figures assume a hero with 100 health, and the rows' lifeTime is in milliseconds
 * while Wait takes seconds.
 */
#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_hp.h"
#include "data/data_base.h"
#include "enemies/e_controller.h"
#include "engine/physics/character_controller.h"
#include "persistence/save_loader.h"
#include "skills/player_attack_manager.h"
#include "support/battle_test.h"
#include "support/training_dummy.h"

namespace duskrun {
namespace {

using Check = EquipRaritySkill::CheckType;
using Effect = EquipRaritySkill::SkillType;
using End = EquipRaritySkill::EndType;
using Target = EquipRaritySkill::TargetType;

// Serves both as the item's id and as the skill row's index. The two must agree, along with the
// rarity, for the piece to bring the row into play.
constexpr int kNecklace = 101;
constexpr int kGloop = 1, kElite = 101;

// Each call of Wear starts another battle, so references to the hero's managers must be fetched
// again after it, as the accessors here do.
class RaritySkillTest : public BattleTest {
protected:
    /// Starts unarmed, wearing a good piece that has just this row.
    void Wear(EquipRaritySkill row) {
        row.index = kNecklace;
        row.rarity = Rarity::good;
        StartQuiet({.edit = [&](PlayerSaveData& player) {
            // Replacing the whole table leaves no other row that could add to a measured rate.
            DataBase::Inst->mSO_EquipRaritySkill.EquipRaritySkills.Replace({row});
            player.S_EquipItemDatas.push_back(std::make_shared<S_EquipItemData>(S_EquipItemData{
                .id = 9, .itemId = kNecklace, .part = 1, .rarity = Rarity::good, .level = 1, .isEquiped = true}));
        }});
        // Without this the hero's own shots could kill or wound enemies and fire triggers that the
        // test means to provoke itself.
        Disarm();
    }
    static Player_EquipRaritySkillManager& Equipment() { return *Hero().mPlayer_EquipRaritySkillManager; }
    static Player_HP& Health() { return *Hero().mPlayer_HP; }
    static Player_AttackManager& Attacks() { return *Hero().mPlayer_AttackManager; }
    // Reports the kills one by one, so the trigger check sees each of them rather than one jump by
    // the whole count.
    static void CountKills(int count, Node& place) {
        for (int i = 0; i < count; ++i) Watcher().KillCounterMod(1, place);
    }
    void SkipTo(float second) {
        // Starts just short of the mark so that the running timer crosses it: for 30 the timer
        // goes from 29.9 to about 30.2.
        Watcher().gameTimer = second - 0.1f;
        Wait(0.3f);
    }
    /// What a hit of 10 takes from a fresh enemy.
    float HitOn(int enemyId) {
        IDamagable& enemy = *Spawn(enemyId, {15, 0}).mIDamagable;
        const int before = enemy.Get_RestHP();
        enemy.AttackDamage(10, {}, 0);
        return static_cast<float>(before - enemy.Get_RestHP());
    }
};

TEST_F(RaritySkillTest, EveryTriggerFiresFromTheRun) {
    // HP100 fires on the return to full health, not at the start, so the hero is first hurt and
    // then cured past what he lost. The 150 kills must still end in a single share of 50 percent.
    const std::pair<Check, std::function<void()>> cases[] = {
        {Check::HP100, [] { Hurt(5), Health().Cure(50, false); }},
        {Check::HP50_under, [] { Hurt(60); }},
        {Check::atDestroyEnemy, [] { CountKills(150, Hero().GetNode()); }},
        {Check::atDestroyBoss, [] { Watcher().KillCounterMod_Boss(1); }},
        {Check::atDestroyEnemy_200times, [] { CountKills(200, Hero().GetNode()); }},
        {Check::atCure, [] { Health().Cure(1, true); }},
        {Check::atDamaged, [] { Hurt(1); }},
        {Check::atRevival, [this] { Equipment().revivalCount = 1, Hurt(1000), Wait(2); }},
        {Check::at30sec, [this] { SkipTo(30); }},
        {Check::at60sec, [this] { SkipTo(60); }},
        {Check::barrierbreak, [] { Health().BarrierCountUp(), Hurt(1); }},
    };
    for (const auto& [trigger, provoke] : cases) {
        SCOPED_TRACE(static_cast<int>(trigger));
        Wear({.checkType = trigger, .value = 0.5f});
        // Matters only to the revival case, where the hero has to come back with health; the
        // others never use it.
        Equipment().revivalHpRate = 1;
        const float before = Attacks().BaseAttackDamage();
        EXPECT_EQ(Equipment().attackUpRate, 0);
        provoke();
        EXPECT_FLOAT_EQ(Attacks().BaseAttackDamage(), before * 1.5f);
    }
}

TEST_F(RaritySkillTest, EveryEndTakesItsRateBack) {
    // The hero begins with 100, so a loss of 60 leaves 40 and ends HP50_over, whereas HP50_under
    // already ends at a loss of 1. The timed row of 3000 milliseconds has run out after Wait(3).
    const std::tuple<Check, End, std::function<void()>> cases[] = {
        {Check::HP50_over, End::HP50_over, [] { Hurt(60); }}, {Check::allTime, End::HP50_under, [] { Hurt(1); }},
        {Check::allTime, End::HP100_under, [] { Hurt(1); }},  {Check::allTime, End::damaged, [] { Hurt(1); }},
        {Check::allTime, End::waitTime, [this] { Wait(3); }},
    };
    for (const auto& [trigger, end, provoke] : cases) {
        SCOPED_TRACE(static_cast<int>(end));
        Wear({.checkType = trigger, .endType = end, .value = 0.5f, .lifeTime = 3000});
        EXPECT_EQ(Equipment().attackUpRate, 0.5f);
        provoke();
        EXPECT_EQ(Equipment().attackUpRate, 0);
    }
}

TEST_F(RaritySkillTest, EveryLastingEffectIsFelt) {
    // A cure of 0 measures the damage alone. With damage halved, 50 takes 25 and leaves 75; with
    // cures doubled, 100 - 50 + 20 gives 70.
    const auto hpAfter = [](int damage, float cure) {
        Hurt(damage);
        Health().Cure(cure, false);
        return Health().Hp;
    };
    struct Case {
        Effect effect;
        Target target;
        float value;
        std::function<float()> measure;
        float expected;
    };
    // A rate of 1 doubles, so a hit of 10 takes 20. The boss case subtracts the hit on an ordinary
    // enemy: 20 - 10 leaves 10 only if the bonus spares the latter. Health raised for bosses
    // leaves the hero at 100. Regeneration heals 10 per 1000 milliseconds, so two seconds lift 50
    // to 70.
    const Case cases[] = {
        {Effect::attackUp, Target::normalEnemy, 1, [this] { return HitOn(kGloop); }, 20},
        {Effect::attackUp, Target::boss, 1, [this] { return HitOn(kElite) - HitOn(kGloop); }, 10},
        {Effect::attackUp, Target::enemyHP100, 1, [this] { return HitOn(kGloop); }, 20},
        {Effect::hpUp, Target::player, 0.5f, [] { return Health().Hp; }, 150},
        {Effect::hpUp, Target::boss, 0.5f, [] { return Health().Hp; }, 100},
        {Effect::cureRateUp, Target::player, 1, [&] { return hpAfter(50, 10); }, 70},
        {Effect::damageCut, Target::player, 0.5f, [&] { return hpAfter(50, 0); }, 75},
        {Effect::moveRateUp, Target::player, 1, [] { return Hero().mMoveController2D->walkSpeed; }, 22},
        {Effect::criticalRateUp, Target::player, 1, [this] { return HitOn(kGloop); }, 20},
        {Effect::criticalDamageUpRate, Target::player, 1, [] { return Attacks().damageRate_critical(); }, 3},
        {Effect::killRateUp, Target::player, 1, [] { return Attacks().HeadShotCheck() ? 1.0f : 0; }, 1},
        {Effect::coolTimeDown, Target::player, 0.25f, [] { return Attacks().coolTimeRate(); }, 0.25f},
        {Effect::revival50, Target::player, 1, [this] { return Hurt(1000), Wait(2), Health().Hp; }, 50},
        {Effect::revival100, Target::player, 1, [this] { return Hurt(1000), Wait(2), Health().Hp; }, 100},
        {Effect::regen, Target::player, 0.1f, [this] { return Hurt(50), Wait(2), Health().Hp; }, 70},
    };
    for (const Case& c : cases) {
        Wear({.checkType = Check::allTime,
              .targetType = c.target,
              .skillType = c.effect,
              .value = c.value,
              .lifeTime = 1000});
        // The subtraction yields the case's index only because c is a reference into the array; a
        // copy would have an unrelated address.
        EXPECT_FLOAT_EQ(c.measure(), c.expected) << "case " << &c - cases;
    }
}

TEST_F(RaritySkillTest, CuresAndBarriersProtect) {
    // Both hits are followed by a cure of 10, in spite of a maxCount of 1: 100 - 30 + 10 - 30 + 10
    // = 60.
    Wear({.checkType = Check::atDamaged, .skillType = Effect::cureHp, .stackable = 1, .value = 0.1f, .maxCount = 1});
    Hurt(30);
    Hurt(30);
    EXPECT_EQ(Health().Hp, 60);

    // The barrier takes the first hit and ends with it, so only the second one costs 30.
    Wear({.checkType = Check::allTime, .skillType = Effect::barrier, .endType = End::damaged});
    Hurt(30);
    Hurt(30);
    EXPECT_EQ(Health().Hp, 70);

    Wear({.checkType = Check::atCure, .skillType = Effect::barrier, .endType = End::waitTime, .lifeTime = 3000});
    // The hero is at full health, so this cure restores nothing, but it still fires the trigger.
    Health().Cure(1, true);
    // The hits come 2.9 and 3.1 seconds after the cure, on either side of the barrier's 3000
    // milliseconds. Only the later one gets through.
    for (const float seconds : {2.9f, 0.2f}) {
        Wait(seconds);
        Health().AttackDamage(30, {}, 0);
    }
    EXPECT_EQ(Health().Hp, 70);
}

TEST_F(RaritySkillTest, ZonesAndBlastsHurtWhereTheyAreAimed) {
    const std::tuple<Effect, Target, const char*, bool> cases[] = {
        {Effect::createCircle, Target::playerFollow, "attacks/equip_fire_zone", true},
        {Effect::createCircle, Target::atPlayerPosi, "attacks/equip_fire_zone", true},
        {Effect::createCircle, Target::atEnemyPosi, "attacks/equip_fire_zone", false},
        {Effect::createExplode, Target::atEnemyPosi, "attacks/equip_blast", false},
    };
    for (const auto& [effect, target, zone, atHero] : cases) {
        Wear({.checkType = Check::atDestroyEnemy,
              .targetType = target,
              .skillType = effect,
              .stackable = 1,
              .value = 4,
              .lifeTime = 800,
              .createObjectName = zone,
              .damageRate = 2,
              .maxCount = 1});
        // The dummies stand far enough apart that one zone reaches only one of them. The one that
        // is hit tells whether the zone was laid at the hero or at the enemy.
        TrainingDummy& near = TrainingDummy::At({2, 0});
        TrainingDummy& far = TrainingDummy::At({20, 0});
        // No enemy dies here: the far dummy's node stands in as the place of the kill.
        Equipment().StartCheck(Check::atDestroyEnemy, far.GetNode());
        Wait(0.7f);
        // Demands exactly one hit of double the hero's attack within 0.7 seconds, while a zone
        // lasts 800 milliseconds.
        EXPECT_THAT((atHero ? near : far).hits, testing::ElementsAre(2 * Hero().status_attack)) << zone;
        EXPECT_TRUE((atHero ? far : near).hits.empty());
    }
}

TEST_F(RaritySkillTest, ACappedStackNeverGoesNegative) {
    Wear({.checkType = Check::atCure,
          .endType = End::waitTime,
          .stackable = 1,
          .value = 0.25f,
          .lifeTime = 200,
          .maxCount = 2});
    // Four cures against a limit of two leave 2 * 0.25 = 0.5. If the two surplus cures also took
    // back a share when their time ran out, the rate would end at -0.5.
    for (int i = 0; i < 4; ++i) Health().Cure(1, true);
    EXPECT_EQ(Equipment().attackUpRate, 0.5f);
    Wait(0.5f);
    EXPECT_EQ(Equipment().attackUpRate, 0);
}

TEST_F(RaritySkillTest, GameOverStopsOnlyTheNewestTimerOfAStackedRow) {
    Wear({.checkType = Check::atCure,
          .endType = End::waitTime,
          .stackable = 1,
          .value = 0.25f,
          .lifeTime = 1000,
          .maxCount = 3});
    Health().Cure(1, true);
    // The gap sets the timers apart: the first would run out at 1.0 seconds and the second at 1.3.
    Wait(0.3f);
    Health().Cure(1, true);
    EXPECT_EQ(Equipment().attackUpRate, 0.5f);
    Equipment().TaskForceCancel();  // what game over does
    // Outlasts both timers, so the 0.25 that remains belongs to the cancelled one, which never
    // takes its share back.
    Wait(1.5f);
    EXPECT_EQ(Equipment().attackUpRate, 0.25f) << "the older timer ran out and took its share back";
}

}  // namespace
}  // namespace duskrun
