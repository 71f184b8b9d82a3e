/*
 * Walks through the shop and the offers on the home screen, taking a named picture at each stop.
 * TourShop enters home with an edited save, then hands one driver to VisitShelves and, back on the
 * home tab, to VisitOffers. Each tap starts from the screen that the step before it left, so the
 * order matters: a panel is closed before the next is opened.
 */
#include "data/item_ids.h"
#include "drive/home_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

void VisitShelves(Tour& tour, Driver& driver) {
    tour.Shot("packs");
    driver.ScrollTo("OpenTenRare");
    driver.Tap("OpenTenRare");
    tour.Shot("chest_reveal", 1.7f);
    while (driver.IsShown("NextPiece")) driver.Tap("NextPiece");
    tour.Shot("chest_summary", 2);
    driver.Tap("CloseChest");
    driver.ScrollTo("Slot4");
    driver.Tap("Slot2");
    tour.Shot("confirm");
    driver.Tap("ConfirmBuy");
    // Clears whatever the purchase popped up, so that it does not cover the next picture.
    DismissPopups(driver);
    tour.Shot("daily");
    driver.ScrollTo("Coins1");
    tour.Shot("currencies");
}

void VisitOffers(Tour& tour, Driver& driver) {
    driver.Tap("OpenFirstPurchase");
    tour.Shot("first_purchase");
    driver.Tap("Close");
    driver.Tap("OpenPasses");
    tour.Shot("passes");
    driver.Tap("Close");
    driver.Tap("Stamina");
    tour.Shot("stamina");
    driver.Tap("Close");
    driver.Tap("OpenSale");
    driver.TapWhenReady("Sale2");
    DismissPopups(driver);
    tour.Shot("sale");
}

}  // namespace

void TourShop(Tour& tour) {
    Driver& driver = tour.Launch(kHomeScene);
    EnterHome(driver, {.clearedStages = 3, .edit = [](PlayerSaveData& player) {
                           player.isShowGachaPopAd = true;
                           // The item counts are written through SaveLoader, not into the player
                           // record that the edit receives.
                           SaveLoader::Inst->Save_ItemCount(ItemIds::GEM_ID, 3000);
                           SaveLoader::Inst->Save_ItemCount(ItemIds::COIN_ID, 3000);
                           SaveLoader::Inst->Save_ItemCount(ItemIds::NORMAL_KEY_ID, 2);
                       }});
    tour.Shot("invitation");
    driver.Tap("VisitShop");
    VisitShelves(tour, driver);
    driver.Tap("HomeTab");
    VisitOffers(tour, driver);
}

}  // namespace duskrun
