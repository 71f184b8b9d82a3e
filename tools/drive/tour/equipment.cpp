/*
 * Fills a save with gear and photographs the bag, an item's detail, merging and talents, all in
 * one launch of the home scene. The visits share that game and run in a fixed order: each of the
 * first two closes what it opened, so that the next finds its first button. What the taps meet
 * depends on the records that Enrich writes.
 */
#include "data/item_ids.h"
#include "drive/home_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

/// A player some stages in: four slots filled, pieces to merge, and the means for levels and talents.
void Enrich(PlayerSaveData& player) {
    // The ids below are list positions, unique only because the list starts out empty.
    player.S_EquipItemDatas.clear();
    // The slot comes from the item id by whole division: 303 / 100 gives slot 3, and 3 / 100 gives
    // slot 0.
    const auto own = [&player](int itemId, Rarity rarity, int level, bool worn = false, int stars = 0) {
        const int id = static_cast<int>(player.S_EquipItemDatas.size());
        AddRecord(player.S_EquipItemDatas, {id, itemId, itemId / 100, rarity, level, stars, worn});
    };
    own(3, Rarity::excellent, 24, true, 1);
    own(104, Rarity::legend, 41, true);
    own(303, Rarity::epic, 18, true);
    own(502, Rarity::good, 20, true);
    // The three copies of item 204 share a rarity and have levels 12, 7 and 2. Each round also
    // adds four normal pieces, for copy 1 the items 1, 202, 402 and 102, so the bag ends with 4 +
    // 3 * 5 = 19 records.
    for (int copy = 0; copy < 3; ++copy) {
        own(204, Rarity::better, 12 - 5 * copy);
        for (const int itemId : {copy, 201 + copy, 401 + copy, 101 + copy}) own(itemId, Rarity::normal, 1);
    }
    const S_ItemData stacks[] = {
        {ItemIds::COIN_ID, 12'400}, {ItemIds::EVOLUTION_ID, 3}, {1200, 2}, {1202, 48}, {1205, 7}};
    // The whole record is replaced, so a count is set to the number above and not added to what
    // the save held.
    for (const S_ItemData& stack : stacks)
        *FindOrAddRecord(player.S_ItemDatas, &S_ItemData::itemId, stack.itemId) = stack;
    player.rank = 4;
    player.talentLevel = 7;
    player.SPTalentLevel = 1;
}

void VisitDetail(Tour& tour, Driver& driver) {
    driver.TapWhenReady("Slot0");
    tour.Shot("detail");
    driver.Tap("LevelUp");
    tour.Shot("detail_short", 0.4f);
    driver.Tap("LevelDown");
    tour.Shot("level_down");
    driver.Tap("LevelDownPopup/Panel/Close");
    driver.Tap("EquipDetail/Panel/Close");
}

void VisitMerge(Tour& tour, Driver& driver) {
    driver.Tap("OpenMerge");
    tour.Shot("merge");
    // Cells are chosen by their place in the list, so a change to the pieces in Enrich can alter
    // what these taps pick.
    for (const char* cell : {"Candidates/Cell2", "Candidates/Cell3", "Candidates/Cell4"}) {
        driver.Tap(cell);
        driver.Wait(0.3f);
    }
    tour.Shot("merge_ready");
    driver.Tap("Ready/Merge");
    tour.Shot("merge_result", 1.2f);
    driver.Tap("MergeResult/Continue");
    driver.Tap("MergeAll");
    tour.Shot("merge_all", 1.6f);
    driver.Tap("MergeAllResult/Pieces");
    driver.Tap("MergeFooter/Back");
    // The next visit taps a tab of the home scene, which must not happen while this screen is
    // still closing.
    driver.UntilGone("MergeScreen");
}

void VisitTalents(Tour& tour, Driver& driver) {
    driver.Tap("TalentTab");
    tour.Shot("talents", 1.2f);
    // One step past the talent level of 7 that Enrich sets.
    driver.Tap("Step8/Talent");
    tour.Shot("talent_detail");
    driver.ScrollTo("Step10/Branch/Special");
    driver.Tap("Step10/Branch/Special");
    tour.Shot("talent_special");
}

}  // namespace

void TourEquipment(Tour& tour) {
    Driver& driver = tour.Launch(kHomeScene);
    EnterHome(driver, {.clearedStages = 2, .edit = Enrich});
    driver.TapWhenReady("EquipTab");
    tour.Shot("bag", 1.2f);
    VisitDetail(tour, driver);
    VisitMerge(tour, driver);
    VisitTalents(tour, driver);
}

}  // namespace duskrun
