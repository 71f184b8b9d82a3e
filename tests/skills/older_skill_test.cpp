/*
 * Checks the older set of skills, which is armed in place of the usual ones while the hero's own
 * weapon is kept quiet. A test learns a skill level by level, waits until its pool has an awake
 * object, and then compares flight, place or rotation with the expected pattern, or reads the hits
 * on dummies. Many tests count on the hero facing right, which the set-up fixes before the skills
 * are armed.
 */
#include "battle/field/camera_manager.h"
#include "enemies/e_controller.h"
#include "enemies/e_move.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "skills/older/older_skill_set.h"
#include "support/armed_battle_test.h"
#include "support/training_dummy.h"

namespace duskrun {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// The values are the indices handed to SkillLevelUp and Record, so the order has to match that of
// the armed set.
enum Member { kBolts, kShields, kSplinters, kZones, kWhips, kNails, kDarts, kStars, kFirefly, kBoomerangs, kBombs };

constexpr int kDamageUp = 100;
constexpr int kBoss = 201;

class OlderSkillTest : public ArmedBattleTest {
protected:
    void SetUp() override {
        StartQuiet();
        Hero().mMoveController2D->SetDirection({1, 0});
        OlderSkillSet::Arm(Attacks());
    }

    // Levels are raised one at a time, as in play. The cast to a reference throws if the record's
    // controller is of another type, so a wrong index fails at once.
    static PlayerAttackBase& Learn(int member, int levels = 1) {
        for (int i = 0; i < levels; ++i) Attacks().SkillLevelUp(member);
        return dynamic_cast<PlayerAttackBase&>(*Record(member).mIAttackCont);
    }
    AttackObject& FirstShot(const PlayerAttackBase& skill) {
        Until([&] { return skill.pool.FirstAwake() != nullptr; });
        return *skill.pool.FirstAwake();
    }
    static Vec2 NearHero(Vec2 offset) { return Hero().GetNode().Position() + offset; }

    /// One angle for each object of the skill, from 0 up to 360.
    static std::vector<float> Angles(const PlayerAttackBase& skill, Vec2 (*direction)(const AttackObject&)) {
        std::vector<float> angles;
        for (int i = 0; i < skill.pool.Count(); ++i) {
            const Vec2 way = direction(skill.pool.At(i));
            // atan2 gives -180 to 180, and adding 360 before the remainder brings that to 0 to
            // 360: -45 becomes 315. The extra 0.01 keeps a direction a hair below 0 from coming
            // out as almost 360, and stays well within the tolerance of 0.2.
            angles.push_back(std::fmod(std::atan2(way.y, way.x) * kRadToDeg + 360.01f, 360.0f));
        }
        return angles;
    }
    static Vec2 Flight(const AttackObject& object) { return object.moveVector; }
    static Vec2 Place(const AttackObject& object) { return object.root->LocalPosition(); }
    static Vec2 Turn(const AttackObject& object) { return DirectionOf(object.root->Rotation()); }
    // Pointwise also compares the lengths, so a missing or surplus object fails the test too.
    static auto Are(std::vector<float> angles) { return Pointwise(FloatNear(0.2f), angles); }
};

class EachOlderSkill : public OlderSkillTest, public testing::WithParamInterface<int> {};

TEST_P(EachOlderSkill, HurtsRealEnemies) {
    std::vector<std::pair<Ref<IDamagable>, int>> enemies;
    for (int i = 0; i < 8; ++i) {
        // Eight motionless enemies, 45 degrees apart at distance 9, give a target to skills that
        // fire in quite different directions.
        E_controller& enemy = Spawn(kBoss, DirectionOf(45.0f * static_cast<float>(i)) * 9.0f);
        enemy.mE_Move->moveSpeed = 0;
        const Ref<IDamagable> body = enemy.GetComponent<IDamagable>();
        // Health is noted before the skill is learned, so any drop below it comes later.
        enemies.emplace_back(body, body->Get_RestHP());
    }
    Learn(GetParam(), 4);
    Until(
        [&] {
            return std::ranges::any_of(enemies, [](const auto& was) { return was.first->Get_RestHP() < was.second; });
        },
        4);
}

// Range leaves out its end, hence the one added to take in the bombs.
INSTANTIATE_TEST_SUITE_P(All, EachOlderSkill, testing::Range<int>(kBolts, kBombs + 1));

TEST_F(OlderSkillTest, VolleysHaveTheirPatterns) {
    const auto volley = [&](Member member, int levels) {
        PlayerAttackBase& skill = Learn(member, levels);
        FirstShot(skill);
        return Angles(skill, Flight);
    };
    // The lists follow the order of the pool, so they fix the order within a volley too. The
    // darts, for example, start straight behind the hero at 180 and then fan out by 10 degrees to
    // alternate sides.
    EXPECT_THAT(volley(kNails, 3), Are({67.5f, 90, 112.5f, 247.5f, 270, 292.5f}));
    EXPECT_THAT(volley(kDarts, 5), Are({180, 190, 170, 200, 160}));
    EXPECT_THAT(volley(kStars, 4), Are({315, 45, 135, 225}));
    EXPECT_THAT(volley(kBombs, 2), Are({315, 45}));
}

TEST_F(OlderSkillTest, WorkingValuesStayThoseOfLevelOneUntilARateChanges) {
    const PlayerAttackBase& nails = Learn(kNails, 3);
    const PlayerAttackBase& bolts = Learn(kBolts, 2);
    // At level 3 the nails still work with 120 and 1300. Their present row holds 180 and 1200,
    // which show only after the power-up below makes the values be worked out anew.
    EXPECT_EQ(nails.damage, 120);
    EXPECT_EQ(nails.coolTime, 1300);
    EXPECT_EQ(bolts.coolTime, 850);

    Give(kDamageUp);
    const float boost = 1 + Attacks().powerUpRate_baseDamageUp;
    // Without a real boost the damage checks could not tell whether the rate had been applied.
    ASSERT_GT(boost, 1);
    EXPECT_EQ(nails.damage, static_cast<int>(180 * boost));
    EXPECT_EQ(nails.coolTime, 1200);
    EXPECT_EQ(bolts.damage, static_cast<int>(Attacks().BaseAttackDamage() * 1.5f * boost));
}

TEST_F(OlderSkillTest, ShieldsTakeAShareOfTheHeroesAttackAndWhipsTheirRowsDamage) {
    const PlayerAttackBase& shields = Learn(kShields, 2);
    const PlayerAttackBase& whips = Learn(kWhips, 2);
    const float attack = Attacks().BaseAttackDamage();
    // With a tiny attack the cast to int would hide the share: 1 times 1.25 still gives 1.
    ASSERT_GT(attack, 10);
    EXPECT_EQ(shields.damage, static_cast<int>(attack * 1.25f * (1 + Attacks().powerUpRate_baseDamageUp)));
    EXPECT_EQ(whips.damage, 200);

    // Above the hero, where the ring passes and the whips, lying left and right, do not reach.
    const TrainingDummy& dummy = TrainingDummy::At(NearHero({0, 6}));
    Until([&] { return !dummy.hits.empty(); });
    EXPECT_EQ(dummy.hits[0], shields.damage);
}

TEST_F(OlderSkillTest, ALevelWithoutARowKeepsThePresentOne) {
    PlayerAttackBase& bolts = Learn(kBolts, 5);
    const int damage = bolts.damage;
    bolts.LevelUp(skillLevelParameter::kEvolvedLevel);
    EXPECT_EQ(bolts.damage, damage);
    EXPECT_FALSE(bolts.isEvolve);
    // Waiting for a shot shows that the skill goes on firing after the refused level.
    FirstShot(bolts);
}

TEST_F(OlderSkillTest, ABoltPassesTheDeadAndEndsInTheFirstLivingTarget) {
    // The three stand in one line to the right at 6, 14 and 22, so a bolt stopped by the dead one
    // or passing through the first living one would show in the hits.
    TrainingDummy& dead = TrainingDummy::At(NearHero({6, 0}), 2);
    dead.hp = 0;
    const TrainingDummy& first = TrainingDummy::At(NearHero({14, 0}), 2);
    const TrainingDummy& second = TrainingDummy::At(NearHero({22, 0}), 2);
    const PlayerAttackBase& bolts = Learn(kBolts);
    FirstShot(bolts);
    Wait(0.8f);
    EXPECT_THAT(dead.hits, ElementsAre());
    EXPECT_THAT(first.hits, ElementsAre(bolts.damage));
    EXPECT_THAT(second.hits, ElementsAre());
}

TEST_F(OlderSkillTest, ShieldsAreSpreadAnewAndComeAndGo) {
    const PlayerAttackBase& shields = Learn(kShields, 3);
    // Four shields lie 90 degrees apart: a new one makes all of them move, rather than being
    // squeezed in beside the old.
    EXPECT_THAT(Angles(shields, Place), Are({0, 90, 180, 270}));
    const Node& pivot = *shields.trans_attackObjectParent;
    Wait(0.5f);
    // A quarter turn in half a second. The ring is then looked at again 3.2 s and 5.2 s after the
    // start, once in its pause and once after it.
    EXPECT_NEAR(pivot.LocalRotation(), 90, 5);
    Wait(2.7f);
    EXPECT_FALSE(pivot.IsActive());
    Wait(2);
    EXPECT_TRUE(pivot.IsActive());
}

TEST_F(OlderSkillTest, WhipsKeepTheirPlacesThroughEveryLayoutAndHitEachTime) {
    const TrainingDummy& dummy = TrainingDummy::At(NearHero({8, 0}));
    const PlayerAttackBase& whips = Learn(kWhips, 3);
    // The check sees the first layout and two renewed ones. If a layout added its turn to the
    // present rotation instead of setting it, the 120 would become 240 on the second round.
    for (int layouts = 0; layouts < 3; ++layouts) {
        EXPECT_THAT(Angles(whips, Turn), Are({0, 120, 240}));
        Attacks().EquipRaritySkillMod_PamameterUpdate();
    }
    Wait(2);
    // The dummy never moves, so the second hit shows that each lash counts as a fresh contact.
    EXPECT_EQ(dummy.hits.size(), 2u);
}

TEST_F(OlderSkillTest, AZoneHurtsAtItsPassesOnly) {
    const Vec2 centre = FirstShot(Learn(kZones)).root->Position();
    const TrainingDummy& stays = TrainingDummy::At(centre);
    TrainingDummy& leaves = TrainingDummy::At(centre);
    // One dummy leaves after 0.3 s, before the first pass, and must be unhurt: entering alone
    // costs nothing. The other stays for 1.2 s and takes two passes.
    Wait(0.3f);
    leaves.GetNode().SetPosition(centre + Vec2{20, 0});
    Wait(0.9f);
    EXPECT_THAT(stays.hits, ElementsAre(60, 60));
    EXPECT_THAT(leaves.hits, ElementsAre());
}

TEST_F(OlderSkillTest, DartsAndBoomerangsTurnBack) {
    const AttackObject& boomerang = FirstShot(Learn(kBoomerangs));
    Wait(1.35f);
    // On its way back the boomerang flies at one and a half times its launch speed.
    EXPECT_NEAR(boomerang.RB->Velocity().x, -1.5f * boomerang.moveVector.x, 1);

    const AttackObject& dart = FirstShot(Learn(kDarts));
    // Darts set out to the left, so a positive x means the dart has turned. It should do so at the
    // left edge of the view, which is 0 in viewport terms.
    Until([&] { return dart.RB->Velocity().x > 0; }, 2);
    EXPECT_NEAR(CameraManager::Inst->mainCamera->WorldToViewport(dart.root->Position()).x, 0, 0.05f);
    EXPECT_NEAR(Turn(dart).y, -1, 0.01f);
}

TEST_F(OlderSkillTest, StoppingRecallsStarsAndTheFireflyButNotBombs) {
    const PlayerAttackBase& firefly = Learn(kFirefly);
    const PlayerAttackBase& bombs = Learn(kBombs);
    const AttackObject& star = FirstShot(Learn(kStars));
    // The bomb is destroyed later, so it is held by a Ref, which then tests false; a plain
    // reference would dangle.
    const Ref<AttackObject> bomb = FirstShot(bombs);
    // The star has to be well grown before the stop, or the scale of 1 afterwards would prove
    // nothing.
    Until([&] { return star.root->LocalScale().x > 2; });
    ASSERT_NE(firefly.pool.FirstAwake(), nullptr);
    // Beyond the bomb's own reach, but within that of its blast.
    const TrainingDummy& dummy = TrainingDummy::At(NearHero(DirectionOf(-45) * 17.0f));
    const Ref<Node> unit = Attacks().trans_skillObjectPool->Find("FloatingUnit");

    Disarm();
    EXPECT_TRUE(star.isReusable);
    EXPECT_EQ(star.root->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(firefly.pool.FirstAwake(), nullptr);
    EXPECT_FALSE(unit->IsActive());
    // A bomb already thrown still goes off after the stop, hits the dummy once and is then gone.
    Wait(3);
    EXPECT_THAT(dummy.hits, ElementsAre(bombs.damage));
    EXPECT_FALSE(bomb);
    EXPECT_EQ(bombs.pool.FirstAwake(), nullptr);
}

}  // namespace
}  // namespace duskrun
