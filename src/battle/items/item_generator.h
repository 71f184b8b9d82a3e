#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/enemy_tables.h"
#include "data/run_tables.h"
#include "framework/singleton.h"

namespace duskrun {

class ItemController;

/// The rows of the field-item table that the code itself drops.
namespace field_items {

/// As a drop, it stands for an experience ball of a rolled size.
inline constexpr int kExp = 0;
inline constexpr int kCoin = 4;
inline constexpr int kCoinBag = 6;
inline constexpr int kHeal = 7;
inline constexpr int kMagnet = 10;
inline constexpr int kBomb = 13;
inline constexpr int kBossChest = 15;
inline constexpr int kEquipment = 20;
inline constexpr int kEnhanceMaterial = 21;
inline constexpr int kGrandBossChest = 25;

}  // namespace field_items

/// The source of everything that lies on the field to be picked up: the drops of enemies and rocks, and the item boxes.
/// It also works the magnets and the bomb, and places the goal gate.
class ItemGenerator : public SingletonComponent<ItemGenerator> {
public:
    /// Every pickup of this floor, in the order they were made. Released ones are used again.
    std::vector<Ref<ItemController>> list_itemContPool;
    /// Boss chests that have not been opened yet. The gate waits for them.
    std::vector<Ref<ItemController>> bossTreasures;
    Template pf_itemObject;
    Ref<Node> trans_itemPool;
    const SO_DB_Item* mSO_DB_Item = nullptr;

    /// A box is placed when a roll of 0 to 99 is at most this.
    int dropRate = 0;
    /// How far drops scatter along each axis.
    float randomPosiRange = 5;

    /// Every so many seconds, so many pickups are checked for experience left this far (squared) behind.
    float duration_distanceCheck = 0.25f;
    int checkCount_atOnce = 100;
    float distance_regenerateLine = 100 * 100;

    Vec2 initialExp_radius{5, 20};
    int initialExp_count = 10;
    float smallExpForce_radius = 18;
    int smallExpForce_count = 10;
    /// Fills the field with `itemMaxCount` experience balls at the start.
    bool DEBUG_expBallCreateMax = false;
    int itemMaxCount = 360;

    void Initialize();
    void CreateItemBox(int createCount);
    /// Drops `count` items, and a boss's extras. A negative `spawnRand` stands for `randomPosiRange`.
    void CreateItemCheck(Vec2 dropPosi, int itemNum, int count, EnemyData::EnemyType EType, float spawnRand = -1);
    void SpawnGoalGate(Vec2 dropPosi);
    /// The nearest unbroken box and its squared distance from the hero; absent and -1 when there is none.
    std::pair<Ref<Node>, float> Get_NearestBoxPosi() const;

    void ItemMagnet(SO_ItemSetting::ItemType type);
    void ItemGet_Magnet() { ItemMagnet(SO_ItemSetting::ItemType::GetExp); }
    void ItemGet_MagnetCoin() { ItemMagnet(SO_ItemSetting::ItemType::GetCoin); }
    void ItemGet_Bom();

    ItemController& CreateNewItem();
    /// Rolls the size of an experience ball, which is its item index. Later in a stage they are bigger.
    int Get_ExpBallNumber();
    static Vec2 GetRandomPos(float rand);
    Vec2 Get_randomPosi() const { return GetRandomPos(randomPosiRange); }

    /// Small balls around the start.
    void InitialExpCreate();
    /// Four clusters of small balls around the hero.
    void ExpForceCreate_Small();

private:
    void OnSingletonAwake() override {}
    void OnUpdate() override;

    ItemController& TakePickup();
    /// Null when the table has no such item.
    ItemController* Drop(int itemNum, Vec2 position);
    std::vector<ItemController*> DropAround(int itemNum, int count, Vec2 position, float spread);
    void DropForBoss(Vec2 position, int itemNum, int count);
    std::optional<Vec2Int> FindFreeBoxPoint() const;
    void ReleaseFarBalls();
    Task<> ScatterDeveloperBalls();

    int createdItemCount = 0;
    const ExpDropRateData* selectExpDropRateData = nullptr;
    /// What boxes hold: each item's index, as often as its weight.
    std::vector<int> fieldDropIndex;
    int smallExpForce_posiCount = 0;
    float timer_regenerateCheck = 0;
    int counter_regenerateCheck = 0;
};

ItemGenerator& BuildItemGenerator(Node& node);

}  // namespace duskrun
