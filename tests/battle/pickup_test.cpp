/*
 * Lets items, boxes and rocks act inside a running battle and judges them by the watcher's
 * counters, the hero's health and the contents of the item pool. Pickups are placed through the
 * same generator that the battle draws from, so a test can hold a reference to a pool entry and
 * see it released and used again. Most checks need time to pass, by Wait or Until, because
 * touching, shooting, digging and recycling happen while the battle runs. Positions decide the
 * outcome: what lies close to the hero is taken, what lies far off stays or is recycled.
 */
#include "battle/field/digable_rock.h"
#include "battle/field/digable_rock_manager.h"
#include "battle/field/field_item_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_generator.h"
#include "data/data_base.h"
#include "engine/anim/particle_system.h"
#include "support/armed_battle_test.h"

namespace duskrun {
namespace {

using namespace field_items;
using EnemyType = EnemyData::EnemyType;
using testing::ElementsAre;
using testing::IsEmpty;

class PickupTest : public ArmedBattleTest {
protected:
    // The box tests depend on this weapon: they never damage a box themselves but wait until the
    // hero's shots have broken it.
    void SetUp() override { StartWith(WeaponKind::Blaster); }

    static ItemGenerator& Items() { return *ItemGenerator::Inst; }
    static const SO_ItemSetting* Row(int index) { return DataBase::Inst->mSO_DB_Item.GetItemData(index); }
    // Null contents make an empty box. The node has to be moved as well as the point passed on,
    // since aiming goes by nodes while the grid point is kept in the box.
    static ItemController& PlaceBox(const SO_ItemSetting* contents, Vec2Int point) {
        ItemController& box = Items().CreateNewItem();
        box.GetNode().SetPosition(point);
        box.Initialize_FieldItemBox(contents, point);
        return box;
    }
    static ItemController& Place(int index, Vec2 position) {
        ItemController& pickup = Items().CreateNewItem();
        pickup.GetNode().SetPosition(position);
        pickup.Initialize(*Row(index));
        return pickup;
    }
    // Gives the row indexes in pool order, not by position, so the ElementsAre checks also fix the
    // order in which entries were taken from the pool.
    static std::vector<int> Lying() {
        std::vector<int> indexes;
        for (const auto& pickup : Items().list_itemContPool) {
            if (pickup->itemData) indexes.push_back(pickup->itemData->itemIndex);
        }
        return indexes;
    }
};

TEST_F(PickupTest, TouchedItemsTakeEffectOnceAndGoBackToThePool) {
    Player_HP& health = *Hero().mPlayer_HP;
    // Starting low leaves room for the cure to count in full.
    health.Hp = 10;
    for (const int item : {kCoin, kHeal, kEquipment, kEnhanceMaterial}) Place(item, {1, 1});
    Wait(1);
    EXPECT_EQ(Watcher().getCoin, Row(kCoin)->Value);
    EXPECT_EQ(health.Hp, 10 + Row(kHeal)->Value);
    EXPECT_EQ(Watcher().getEquip, 1);
    EXPECT_EQ(Watcher().getEnhanceItem, 1);
    EXPECT_THAT(Lying(), IsEmpty());
}

TEST_F(PickupTest, AnAttackBreaksABoxAndAnEmptyOneGoes) {
    ItemController& full = PlaceBox(Row(kCoin), {12, 0});
    ItemController& empty = PlaceBox(nullptr, {15, 0});
    // The hero's nearest box is the one at 12, not the one at 15.
    EXPECT_EQ(Items().Get_NearestBoxPosi().first, &full.GetNode());
    // Waits for the box at 15. The coin from the other box must still lie there afterwards, as the
    // hero has not gone near it.
    Until([&] { return !empty.inBox; });
    Wait(0.5f);
    EXPECT_TRUE(empty.isReusable);
    EXPECT_THAT(Lying(), ElementsAre(kCoin));

    Hero().GetNode().SetPosition({12, 0});
    Wait(1);
    EXPECT_EQ(Watcher().getCoin, Row(kCoin)->Value);
}

TEST_F(PickupTest, ARareItemsGlowGoesOutWhenItIsReleasedAndABrokenBoxKeepsItsSparkle) {
    ItemController& magnet = Place(kMagnet, {0, 20});
    // The row's number is an index into the effects of the pickup, and at() throws if the row
    // names an effect that the pickup lacks.
    const Node& glow = *magnet.particle_effects.at(static_cast<size_t>(Row(kMagnet)->particle_rareNumber));
    EXPECT_TRUE(glow.IsActiveSelf());
    magnet.ItemGet_ToSleep();
    EXPECT_FALSE(glow.IsActiveSelf());

    ItemController& box = PlaceBox(Row(kBomb), {12, 0});
    Until([&] { return !box.inBox; });
    EXPECT_TRUE(box.particle_effects.at(0)->IsActiveSelf());
    EXPECT_TRUE(box.particle_itemIdling->IsPlaying());
}

TEST_F(PickupTest, FarBallsAreRecycledButNotInAMagnetsPull) {
    ItemController& pulled = Place(kExp, {0, 300});
    PlaceBox(Row(kExp), {0, -300});
    Items().ItemGet_Magnet();
    // Placed after the magnet took hold, so this ball is not pulled. At the same distance of 300
    // it is recycled within 0.4 seconds while the pulled one stays in use.
    ItemController& left = Place(kExp, {300, 0});
    Wait(0.4f);
    EXPECT_TRUE(left.isReusable);
    EXPECT_FALSE(pulled.isReusable);
    // The box at -300 was recycled too, and -1 is the answer when no box is left.
    EXPECT_EQ(Items().Get_NearestBoxPosi().second, -1);
}

TEST_F(PickupTest, AReleasedFlightLeavesThePickupsNextUseAlone) {
    ItemController& pickup = Place(kCoin, {0, 20});
    pickup.GetAnimation(true);
    Wait(0.1f);
    pickup.ItemGet_ToSleep();
    // Uses the very object whose flight was just cut short. If that flight still ran, it would end
    // within the two seconds below and release or cash in the coin bag.
    pickup.Initialize(*Row(kCoinBag));
    Wait(2);
    EXPECT_THAT(Lying(), ElementsAre(kCoinBag));
    EXPECT_EQ(Watcher().getCoin, 0);
}

TEST_F(PickupTest, ABossLeavesAChestAndAMagnetUnlessItIsTheLast) {
    Items().CreateItemCheck({0, 30}, kGrandBossChest, 1, EnemyType::Boss);
    Items().CreateItemCheck({0, 30}, kCoin, 2, EnemyType::Boss);
    // The first call gives the chest it was asked for plus a magnet. The second gives its two
    // coins and then adds a chest and a magnet, because coins are no chest.
    EXPECT_THAT(Lying(), ElementsAre(kGrandBossChest, kMagnet, kCoin, kCoin, kBossChest, kMagnet));
    EXPECT_EQ(Items().bossTreasures.size(), 1u);

    // Five seconds before the stage's clear time a boss counts as the last one. Neither its chest
    // nor its magnet is dropped, and index 999 yields nothing either, so the pool stays at six.
    Watcher().gameTimer = static_cast<float>(Watcher().mStageData->clearTimeCount - 5);
    Items().CreateItemCheck({0, 30}, kBossChest, 1, EnemyType::Boss);
    Items().CreateItemCheck({0, 30}, 999, 1, EnemyType::Normal);
    EXPECT_EQ(Lying().size(), 6u);
}

TEST_F(PickupTest, BoxesStandInBandsAroundTheHeroAndNeverShareAPoint) {
    auto& lattice = Node::Create("Lattice").Add<FieldItemManager>();
    DataBase::Inst->mSO_FieldBoxData = {
        .free_duration_x = 4, .free_duration_y = 3, .free_distance_min = 2, .free_distance_max = 4};
    lattice.Initialize({.scrollType = ScrollType::Free});
    Hero().GetNode().SetPosition({10.5f, -7.9f});
    lattice.CreatePositionList();
    // The hero's 10.5 divided by the spacing 4 is cut to 2, which is column 8. Two and three steps
    // below give 0 and -4, and three and four steps above give 20 and 24. For y, -7.9 / 3 is cut
    // towards zero to -2, so the same steps start from -6.
    EXPECT_THAT(lattice.list_posi_x, ElementsAre(0, 20, -4, 24));
    EXPECT_THAT(lattice.list_posi_y, ElementsAre(-12, 3, -15, 6));
    lattice.Initialize({.scrollType = ScrollType::MoveOnlyX});
    EXPECT_FALSE(lattice.Get_RandomBoxPosi());

    // Asks for far more boxes than there may be points. How many find a place is left open, but no
    // two may share one.
    Items().CreateItemBox(200);
    std::set<std::pair<int, int>> points;
    for (const auto& box : Items().list_itemContPool) {
        if (box->inBox) EXPECT_TRUE(points.emplace(box->itemPosi_x, box->itemPosi_y).second);
    }
    EXPECT_GT(points.size(), 10u);
}

using DiggingTest = PickupTest;

TEST_F(DiggingTest, TheHeroDigsTheNearestRockInThreeStepsAndItDropsItsTreasure) {
    DigableRockManager& rocks = *DigableRockManager::Inst;
    // The further rock, at 4.9 against 4.6, is added first, so the order of adding cannot pass for
    // the choice by distance.
    DigableRock& further = rocks.AddRock(RockLayout::WallType::normal, {0, 4.9f});
    DigableRock& nearer = rocks.AddRock(RockLayout::WallType::heal, {-4.6f, 0});
    Wait(0.6f);
    EXPECT_TRUE(Hero().Digging);
    // Two of the three steps are done after 0.6 seconds, and the third falls within the next 0.25.
    EXPECT_EQ(nearer.currentHealth, 1);
    EXPECT_TRUE(nearer.crackViews[2]->IsActive());
    EXPECT_EQ(further.currentHealth, 3);
    Wait(0.25f);
    EXPECT_THAT(Lying(), ElementsAre(kHeal));
    // Time enough for the hero to turn to the second rock by himself and finish it too.
    Wait(1);
    EXPECT_THAT(rocks.list, IsEmpty());
    EXPECT_FALSE(Hero().Digging);
}

TEST_F(DiggingTest, SpecialRocksWithstandEnemiesAndGoWithTheGateWhileTheRestWrapAround) {
    DigableRockManager& rocks = *DigableRockManager::Inst;
    DigableRock& plain = rocks.AddRock(RockLayout::WallType::normal, {100, -70});
    DigableRock& special = rocks.AddRock(RockLayout::WallType::coin, {20, 0});
    plain.DoDamage(1, false);
    // A hit of 9 would be three times the rock's health, yet it takes nothing from a special rock.
    special.DoDamage(9, false);
    EXPECT_EQ(plain.currentHealth, 2);
    EXPECT_EQ(special.currentHealth, 3);

    rocks.RemoveAllSpecialWalls();
    Wait(0.1f);
    EXPECT_THAT(rocks.list, ElementsAre(&plain));
    // The plain rock has moved by -157.5 and +122.5, to the opposite side of the field on both
    // axes.
    EXPECT_EQ(plain.GetNode().Position(), Vec2(-57.5f, 52.5f));
    EXPECT_THAT(Lying(), IsEmpty());
}

}  // namespace
}  // namespace duskrun
