/*
 * Builds the strip of chapter pack pages and slides it between them. FirstInit throws away the old
 * pages, makes one for each pack on offer and returns to the first. The page buttons go through
 * TurnTo, which ignores a page that doesn't exist, and RefreshPos then sets the arrows and moves
 * the strip. A page fills itself from its table row and sends the purchase to PurchaseManager.
 */
#include "ui/economy/shop/shop_ui_chapter_pack.h"

#include <charconv>
#include "data/data_base.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "persistence/save_loader.h"
#include "ui/economy/shop/purchase_manager.h"
#include "ui/economy/shop/shop_counter.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

constexpr float kSlideSeconds = 0.3f;
// A long long, so that the product below is computed in 64 bits: 400,000,000 times 6 wouldn't fit
// a 32-bit int.
constexpr long long kBeforePriceFactor = 6;

/// The number that the text's digits spell, whatever stands between them.
std::optional<int> DigitsOf(std::string text) {
    // "¥1,200" becomes 1200. Text without digits, or with a number too big for an int, gives no
    // value, because from_chars reports an error for both.
    std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    return number;
}

}  // namespace

void Shop_UI_ChapterPack::FirstInit() {
    // The exchange empties the member first, so the new pages are collected in an empty list.
    for (const auto& page : std::exchange(shop_UI_ChapterPackItems, {})) {
        page->GetNode().SetActive(false);  // so that it gives up its place on the strip at once
        page->GetNode().Destroy();
    }
    SaveLoader& save = *SaveLoader::Inst;
    for (const ChapterPackItemData& pack : DataBase::Inst->so_ShopChapterPack_ItemList.chapterPackItemDatas) {
        // With stage 3 as the highest cleared, packs up to id 4 are offered.
        if (ListHolds(save.Player().shopBuyChapterPack, pack.productCode) || pack.id > save.GetMaxStageClearData() + 1)
            continue;
        const auto page =
            Instantiate(pfShop_UI_ChapterPackItem, &instPosObj->GetNode()).GetComponent<Shop_UI_ChapterPackItem>();
        // The page keeps a pointer to pack, so pack must stay a reference to the table's row; a
        // copy in this loop would leave it dangling.
        page->InitTryShow(pack);
        shop_UI_ChapterPackItems.push_back(page);
    }
    if (noPackNote) noPackNote->SetActive(!HasPage(0));
    nowPage = 0;
    RefreshPos();
}

void Shop_UI_ChapterPack::TurnTo(int page) {
    if (!HasPage(page)) return;
    nowPage = page;
    RefreshPos();
}

void Shop_UI_ChapterPack::RefreshPos() {
    leftButtonObj->SetActive(HasPage(nowPage - 1));
    rightButtonObj->SetActive(HasPage(nowPage + 1));
    // Ends a slide still under way, so two tweens don't pull at the strip at once. Page 2 then
    // lies at x -2160.
    tween.Kill();
    tween = TweenAnchoredPosition(*instPosObj, {static_cast<float>(nowPage) * -kPageWidth, 0}, kSlideSeconds);
}

void Shop_UI_ChapterPackItem::InitTryShow(const ChapterPackItemData& row) {
    chapterPackItemData = &row;
    chapterPackImg->sprite = DataBase::Inst->so_ShopChapterPack_ItemList.GetChapterPackSprite(row.id);
    InstItem(DataBase::COIN_ID, row.coin);
    InstItem(DataBase::GEM_ID, row.gem);
    InstItem(DataBase::RANDOMBLUEPRINT_ID, row.blueprint);
    InstItem(DataBase::NORMAL_KEY_ID, row.normalKey);
    InstItem(DataBase::RARE_KEY_ID, row.rareKey);
    discountRateText->SetText(fmt::format("{0}%", row.discountRate));
    packNameText->SetText(row.packName);
    ShowPrices();
}

void Shop_UI_ChapterPackItem::InstItem(int itemId, int amount) {
    if (amount <= 0) return;
    const ItemElementData item{.rarity = DataBase::Inst->GetItemRarity(itemId), .lvAmount = amount, .itemId = itemId};
    const auto cell = Instantiate(DataBase::Inst->pfUIItemElement, &*itemPosObject).GetComponent<UI_ItemElement>();
    cell->Init(item);
    itemElements.push_back(cell);
}

void Shop_UI_ChapterPackItem::ShowPrices() {
    const std::string price = PurchaseManager::Inst->GetPrice(chapterPackItemData->productCode);
    if (const std::optional<int> digits = DigitsOf(price)) {
        beforePriceText->SetText(
            fmt::format("<color=red><s><color=#23104F><alpha=#AA>{0}</color></s>", *digits * kBeforePriceFactor));
        priceText->SetText(price);
    } else {
        Log(": 課金アイテムの価格所得ができていないため金額を---にします。");
        beforePriceText->SetText(shop::kNoPriceText);
        priceText->SetText(shop::kNoPriceText);
    }
}

void Shop_UI_ChapterPackItem::PushPurchase() { PurchaseManager::Inst->Purchase(chapterPackItemData->productCode); }

}  // namespace duskrun
