/*
 * Turns drop requests into pickups on the field and fills the field with item boxes. Both ways
 * take a pickup from one shared pool, which makes a new one when none is free, then place and
 * initialise it. Initialize has to come after the challenge level is loaded and the field is set
 * up, since the first boxes depend on both. From then on OnUpdate sweeps the pool in batches and
 * puts experience left far behind to sleep.
 */
#include "battle/items/item_generator.h"

#include <algorithm>

#include "battle/field/field_item_manager.h"
#include "battle/field/field_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_sp_talent_manager.h"
#include "battle/items/item_controller.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/enemy_generator.h"
#include "framework/random.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using ItemType = SO_ItemSetting::ItemType;
using Talent = Player_SPTalentManager::SPtalentName;

constexpr int kFirstBoxCount = 3;
constexpr int kBoxPointTries = 9;
/// A boss that dies within this many seconds of the stage's end is its last one.
constexpr float kLastBossMargin = 5;

/// What each talent makes a boss drop besides.
constexpr std::pair<Talent, int> kTalentDrops[] = {{Talent::Drop_Equip, field_items::kEquipment},
                                                   {Talent::Drop_Cure, field_items::kHeal},
                                                   {Talent::Drop_Coin, field_items::kCoinBag},
                                                   {Talent::Drop_EnhanceItem, field_items::kEnhanceMaterial}};

int RollPercent() { return Random::Range(0, 100); }

Vec2 RandomDirection() { return DirectionOf(static_cast<float>(Random::Range(0, 360))); }

}  // namespace

void ItemGenerator::Initialize() {
    list_itemContPool.clear();
    fieldDropIndex.clear();
    // Each index is repeated by its weight. Weights of 30 and 20 give 50 entries: a roll of 0 to
    // 29 picks the first item, 30 to 49 the second, and 50 to 99 points past the end, so the box
    // is set up without an item.
    for (const SO_ItemSetting* item : mSO_DB_Item->GetItemData_DropFieldBox()) {
        for (int i = 0; i < item->dropRate; ++i) fieldDropIndex.push_back(item->itemIndex);
    }
    // A dropDownRate of 0.25 gives 75. CreateItemBox reads this and fieldDropIndex, so both are
    // filled before the first boxes.
    dropRate = static_cast<int>((1 - GameWatcher::Inst->mChallengeLevelData->dropDownRate) * 100);
    CreateItemBox(kFirstBoxCount);
    if (DEBUG_expBallCreateMax) ScatterDeveloperBalls();
}

ItemController& ItemGenerator::CreateNewItem() {
    Node& node = Instantiate(pf_itemObject, trans_itemPool.Get());
    node.SetName(fmt::format("Item{}", createdItemCount++));
    return *list_itemContPool.emplace_back(node.GetComponent<ItemController>());
}

// Does not mark the pickup as taken. Initialise it before the next call, or the same free one may
// be handed out again.
ItemController& ItemGenerator::TakePickup() {
    const auto free = std::ranges::find_if(list_itemContPool, [](const auto& pickup) { return pickup->isReusable; });
    return free == list_itemContPool.end() ? CreateNewItem() : **free;
}

void ItemGenerator::CreateItemBox(int createCount) {
    FieldManager::Inst->mFieldItemManager->CreatePositionList();
    for (int i = 0; i < createCount; ++i) {
        // A failed roll uses up its turn, so createCount is the most boxes that can appear, not a
        // promised number.
        if (RollPercent() > dropRate) continue;
        const std::optional<Vec2Int> point = FindFreeBoxPoint();
        if (!point) return;

        ItemController& box = TakePickup();
        box.GetNode().SetPosition(*point);
        const auto contents = static_cast<size_t>(RollPercent());
        box.Initialize_FieldItemBox(
            contents < fieldDropIndex.size() ? mSO_DB_Item->GetItemData(fieldDropIndex[contents]) : nullptr, *point);
    }
}

// An absent point is passed on at once, while a point where a pickup stands costs one of the nine
// tries. Either way an empty result makes CreateItemBox give up its remaining boxes.
std::optional<Vec2Int> ItemGenerator::FindFreeBoxPoint() const {
    for (int attempt = 0; attempt < kBoxPointTries; ++attempt) {
        const std::optional<Vec2Int> point = FieldManager::Inst->mFieldItemManager->Get_RandomBoxPosi();
        const auto standsThere = [&](const auto& pickup) {
            return point == Vec2Int{pickup->itemPosi_x, pickup->itemPosi_y};
        };
        if (!point || std::ranges::none_of(list_itemContPool, standsThere)) return point;
    }
    return std::nullopt;
}

// An ordinary enemy's experience is rolled once per call, so all its balls share a size. A boss's
// item is used as given, and spawnRand is ignored. With a clearTimeCount of 600, a boss that dies
// before second 595 leaves its full drop; from then on it leaves something only in a coin stage,
// and without the extras.
void ItemGenerator::CreateItemCheck(Vec2 dropPosi, int itemNum, int count, EnemyData::EnemyType EType,
                                    float spawnRand) {
    if (EType != EnemyData::EnemyType::Boss) {
        DropAround(itemNum == field_items::kExp ? Get_ExpBallNumber() : itemNum, count, dropPosi,
                   spawnRand < 0 ? randomPosiRange : spawnRand);
        return;
    }
    const GameWatcher& run = *GameWatcher::Inst;
    if (run.gameTimer < static_cast<float>(run.mStageData->clearTimeCount) - kLastBossMargin) {
        DropForBoss(dropPosi, itemNum, count);
    } else if (run.mStageData->stageType == StageType::daily_Coin) {
        DropAround(itemNum, count, dropPosi, randomPosiRange);
    }
}

void ItemGenerator::DropForBoss(Vec2 position, int itemNum, int count) {
    for (ItemController* pickup : DropAround(itemNum, count, position, randomPosiRange)) {
        if (pickup->Offers(ItemType::BossTreasure)) bossTreasures.emplace_back(pickup);
    }
    if (itemNum != field_items::kBossChest && itemNum != field_items::kGrandBossChest) {
        Drop(field_items::kBossChest, position);
    }
    for (const auto& [talent, item] : kTalentDrops) {
        if (Player_Manager::Inst->mPlayer_SPTalentManager->Get_SPTalentValue(talent) >= 1) {
            Drop(item, position + Get_randomPosi());
        }
    }
    Drop(field_items::kMagnet, position + Get_randomPosi());
}

// The first item lands exactly on the position and the rest scatter around it. Unknown items are
// left out, so the result may be shorter than count but holds no nulls.
std::vector<ItemController*> ItemGenerator::DropAround(int itemNum, int count, Vec2 position, float spread) {
    std::vector<ItemController*> dropped;
    for (int i = 0; i < count; ++i) {
        ItemController* pickup = Drop(itemNum, i == 0 ? position : position + GetRandomPos(spread));
        if (pickup) dropped.push_back(pickup);
    }
    return dropped;
}

ItemController* ItemGenerator::Drop(int itemNum, Vec2 position) {
    const SO_ItemSetting* item = mSO_DB_Item->GetItemData(itemNum);
    // Checked before a pickup is taken, so an unknown index leaves the pool untouched.
    if (!item) return nullptr;
    ItemController& pickup = TakePickup();
    pickup.GetNode().SetPosition(position);
    pickup.Initialize(*item);
    return &pickup;
}

// Keeps the current row until the run's progress reaches its timerRate, then looks up another. The
// roll walks the running sum of the weights: with 70, 20 and 10, a roll of 75 passes 70, stays
// below 90 and gives size 1. Without a row the result is 0.
int ItemGenerator::Get_ExpBallNumber() {
    const int roll = RollPercent();
    const float progress = GameWatcher::Inst->gameTimerRate;
    if (!selectExpDropRateData || progress >= selectExpDropRateData->timerRate) {
        selectExpDropRateData = DataBase::Inst->mSO_ItemExpDropRate.Get_ExpDropData(progress);
    }
    if (!selectExpDropRateData) return 0;

    const auto weights = selectExpDropRateData->dropRates();
    size_t size = 0;
    // The size check stops at the last weight, so a roll beyond the total takes the last size.
    for (int sum = weights[0]; roll >= sum && size + 1 < weights.size();) sum += weights[++size];
    return static_cast<int>(size);
}

// Covers a square, not a circle: with a range of 5, a drop in the corner lies about 7 away.
Vec2 ItemGenerator::GetRandomPos(float rand) { return {Random::Range(-rand, rand), Random::Range(-rand, rand)}; }

void ItemGenerator::OnUpdate() {
    timer_regenerateCheck += Time::Delta();
    if (timer_regenerateCheck < duration_distanceCheck) return;
    timer_regenerateCheck = 0;
    ReleaseFarBalls();
}

// With 250 pickups and batches of 100, the third pass checks 200 to 249, meets the end and starts
// over. With exactly 200, the third pass checks none and just resets the counter.
void ItemGenerator::ReleaseFarBalls() {
    const int first = checkCount_atOnce * counter_regenerateCheck++;
    for (int i = first; i < first + checkCount_atOnce; ++i) {
        if (i >= std::ssize(list_itemContPool)) {
            counter_regenerateCheck = 0;
            return;
        }
        ItemController& pickup = *list_itemContPool[static_cast<size_t>(i)];
        if (pickup.Offers(ItemType::GetExp) && pickup.Get_DistanceToPlayer() >= distance_regenerateLine) {
            pickup.ItemGet_ToSleep();
        }
    }
}

void ItemGenerator::ItemMagnet(ItemType type) {
    for (const Ref<ItemController>& pickup : list_itemContPool) {
        if (pickup->Offers(type) && !pickup->inBox) pickup->GetAnimation(true);
    }
}

void ItemGenerator::ItemGet_Bom() {
    UI_Manager::Inst->AroundEffect_BomFlash();
    EnemyGenerator::Inst->GetBom_EnemyDeadCall();
}

void ItemGenerator::SpawnGoalGate(Vec2 dropPosi) {
    Instantiate(Templates::Get(mSO_DB_Item->gameClearGate), nullptr, dropPosi + Get_randomPosi()).SetName("GoalGate");
}

std::pair<Ref<Node>, float> ItemGenerator::Get_NearestBoxPosi() const {
    std::pair<Ref<Node>, float> nearest{nullptr, -1};
    for (const Ref<ItemController>& pickup : list_itemContPool) {
        if (!pickup->inBox) continue;
        const float distance = pickup->Get_DistanceToPlayer();
        // The empty check is needed because no distance is below the starting -1.
        if (!nearest.first || distance < nearest.second) nearest = {pickup->GetNode(), distance};
    }
    return nearest;
}

// Ball i goes out at angle i, so the default 360 balls make one full turn. Initialize does not
// await this task.
Task<> ItemGenerator::ScatterDeveloperBalls() {
    for (int i = 0; i < itemMaxCount; ++i) {
        const int size = Get_ExpBallNumber();
        Drop(size, DirectionOf(static_cast<float>(i)) * Random::Range(15.0f, 30.0f));
        co_await Delay(1);
    }
}

void ItemGenerator::InitialExpCreate() {
    for (int i = 0; i < initialExp_count; ++i) {
        const Vec2 direction = RandomDirection();
        Drop(field_items::kExp, direction * Random::Range(initialExp_radius.x, initialExp_radius.y));
    }
}

// The flag flips between 1 and 0, so the first call puts the clusters at 45, 135, 225 and 315
// degrees and the next at 0, 90, 180 and 270. By default that is 40 balls a call.
void ItemGenerator::ExpForceCreate_Small() {
    smallExpForce_posiCount = 1 - smallExpForce_posiCount;
    for (int cluster = 0; cluster < 4; ++cluster) {
        const auto angle = static_cast<float>(smallExpForce_posiCount * 45 + cluster * 90);
        const Vec2 centre = Player_Manager::Inst->GetNode().Position() + DirectionOf(angle) * smallExpForce_radius;
        for (int i = 0; i < smallExpForce_count; ++i) {
            const Vec2 direction = RandomDirection();
            Drop(field_items::kExp, centre + direction * static_cast<float>(Random::Range(5, 10)));
        }
    }
}

// Sets the template, parent node and table that Initialize and Drop rely on, so it has to come
// before them.
ItemGenerator& BuildItemGenerator(Node& node) {
    auto& generator = node.Add<ItemGenerator>();
    generator.pf_itemObject = BuildPickup;
    generator.trans_itemPool = node.AddChild("ItemPool");
    generator.mSO_DB_Item = &DataBase::Inst->mSO_DB_Item;
    return generator;
}

}  // namespace duskrun
