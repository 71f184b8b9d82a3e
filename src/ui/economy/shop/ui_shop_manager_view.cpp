/*
 * Builds the shop screen as one scrolling column of sections and wires each section's labels,
 * pictures and clicks to its components. BuildShopMenu makes the manager and the list, then calls
 * the Add functions, whose order is the order on screen. Each of them goes through AddSection,
 * which also registers the section in the manager's shop_UI_Bases. Nothing is sold here: the
 * builders set ids, counts and fixed prices, store references in the components and bind taps to
 * their Push methods. Many texts start empty and are reached later through those references.
 */
#include "data/data_base.h"
#include "ui/economy/shop/shop_gacha_open.h"
#include "ui/economy/shop/shop_ui_chapter_pack.h"
#include "ui/economy/shop/shop_ui_chests.h"
#include "ui/economy/shop/shop_ui_currencies.h"
#include "ui/economy/shop/shop_ui_random_shop.h"
#include "ui/economy/shop/shop_views.h"
#include "ui/theme/accent_art.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using namespace theme;
using namespace shop;

// The heading bar is 84 high, so 16 of these units stay free between it and the section's content.
constexpr float kHeadingHeight = 100;
// Three tiles and two gaps fill this exactly: 3 * 320 + 2 * 20 = 1000. A change to the tile width,
// the gap or the column count has to be matched here.
constexpr float kShelfWidth = 1000;
constexpr Vec2 kTile{320, 400};
constexpr float kGap = 20;
constexpr int kTileColumns = 3;

constexpr int kNormalChestPrice = 80;
constexpr int kRareChestPrice = 300;
// Ten at once cost 2700, against 10 * 300 = 3000 one by one.
constexpr int kTenRareChestsPrice = 2700;

/// A section of the list. Its `height` lies under the heading, if it has one.
template <class Section>
Section& AddSection(UI_ShopManager& menu, Node& list, std::string name, float height) {
    auto& section = AddBox(list, std::move(name)).Height(height).Add<Section>();
    menu.shop_UI_Bases.push_back(section);
    return section;
}

// Makes the section taller instead of taking room from its content: a section of 560 becomes 660
// high. The bar is pinned to the top, so content must be anchored to the bottom to keep clear of
// it. Call it once for a section, since every call adds the height again.
void AddHeading(Component& section, std::string term, std::string_view icon) {
    RectTransform& box = RectTransform::Of(section.GetNode());
    box.Height(box.Height() + kHeadingHeight);
    const auto bar =
        AddImage(box, "Heading", "ui/panel_flat", kOutline.WithAlpha(0.55f)).Anchor(Anchor::Top).Size(kShelfWidth, 84);
    AddIcon(bar, "Icon", icon, 84).Anchor(Anchor::Left).At(14, 2);
    // The left margin of 112 clears the icon, which ends at 14 + 84 = 98. The wide right margin
    // keeps the end of the bar free, where the daily shop puts its time left.
    AddLabel(bar, "Title", std::move(term), kHeading.Left().Colored(kGold)).Stretch({112, 0, 460, 0});
}

/// A section of tiles, and the grid that takes them.
template <class Section>
std::pair<Section&, Node&> AddShelves(UI_ShopManager& menu, Node& list, std::string name, int tiles, std::string term,
                                      std::string_view icon) {
    // Rounds up, so a row that is only begun counts in full: 6 tiles give (6 + 2) / 3 = 2 rows, 7
    // tiles give 3.
    const int rows = (tiles + kTileColumns - 1) / kTileColumns;
    // Each row brings a gap and the last gap is taken off again: 2 rows make 2 * 420 - 20 = 820.
    // The formula expects at least one tile, as zero rows would come to -20.
    const float height = static_cast<float>(rows) * (kTile.y + kGap) - kGap;
    auto& section = AddSection<Section>(menu, list, std::move(name), height);
    AddHeading(section, std::move(term), icon);
    // The grid keeps the height from before the heading was added and sits at the bottom, so the
    // extra 100 stays free above it.
    return {section, AddGrid(section.GetNode(), "Tiles", kTile, Vec2(kGap), kTileColumns)
                         .Anchor(Anchor::Bottom)
                         .Size(kShelfWidth, height)
                         .GetNode()};
}

/// A card that is pressed as a whole: a title, room for the goods, and the price on a plate.
struct Tile {
    // References into the node tree: a Tile owns nothing and serves only while its builder wires
    // the card.
    Node& node;
    QXButton& button;
    Text& title;
    Image& plate;
    Caption& price;
};

// The press area is the tile itself, so a tap anywhere on the card counts. `price` is only the
// starting content of the plate: the gem packs pass an icon, the other shelves leave it empty.
Tile AddTile(Node& grid, std::string name, Accent accent, const CaptionContent& price = {}) {
    const auto button = AddPressArea(grid, std::move(name)).Size(kTile);
    AddImage(button, "Card", "ui/panel_card").Stretch();
    AddGlow(button, "Glow", kGold.WithAlpha(0.35f)).At(0, 14).Size(300);
    const auto title = AddText(button, "Title", "", kHeading).Anchor(Anchor::Top).At(0, -14).Size(296, 76);
    // Same size as the plate but 10 lower, so a strip of it shows beneath as the button's edge. It
    // is added first to lie behind the plate.
    AddImage(button, "Lip", AccentArt("lip", accent)).Anchor(Anchor::Bottom).At(0, 20).Size(284, 84);
    const auto plate =
        AddImage(button, "Plate", AccentArt("button", accent)).Anchor(Anchor::Bottom).At(0, 30).Size(284, 84);
    const auto caption = AddCaption(plate, "Price", price);
    caption->textSize = 42;
    // The one handle supplies both the node and its button.
    return {button, button, title, plate, caption};
}

// Serves as the page template in AddChapterPacks, so it builds everything under the node it is
// given and keeps nothing between pages.
void BuildPackPage(Node& node) {
    node.SetName("PackPage");
    auto& page = RectTransform::Of(node).Size(Shop_UI_ChapterPack::kPageWidth, 560).Add<Shop_UI_ChapterPackItem>();
    const auto card = AddBrightCard(node, "Card", kAmberCard).Size(kShelfWidth, 560);
    page.chapterPackImg = AddShowpiece(card, "", 270, {-228, 92});
    page.packNameText = AddText(card, "Name", "", kTitle).At(190, 200).Size(560, 80);
    page.beforePriceText =
        AddText(card, "BeforePrice", "", kBody.Sized(44).Colored(Color::White())).At(190, 128).Size(300, 60);
    const auto buy = AddButton(card, "BuyPack", Accent::Second, {.icon = kMoneyIcon}).At(190, 30);
    buy->onClick.Bind(page, &Shop_UI_ChapterPackItem::PushPurchase);
    // The button gets an icon but no text of its own: its label is the price.
    page.priceText = buy->label;

    const auto seal = AddImage(card, "Worth", "ui/tag", kDanger).Anchor(Anchor::TopLeft).At(-6, -14).Size(190, 110);
    // The rate and the word under it are children of the seal, so they tilt with it.
    seal.GetNode().SetLocalRotation(8);
    page.discountRateText = AddText(seal, "Rate", "", kHeading).At(0, 18).Size(180, 60);
    AddLabel(seal, "Value", "shop_value", kNumber.Sized(kMinTextSize)).At(0, -24).Size(180, 44);

    const auto well = AddImage(card, "Well", "ui/panel_flat", kOutline.WithAlpha(0.35f))
                          .Anchor(Anchor::Bottom)
                          .At(0, 32)
                          .Size(950, 196);
    page.itemPosObject = AddRow(well, "Contents", 14).Stretch();
}

void AddChapterPacks(UI_ShopManager& menu, Node& list) {
    auto& packs = AddSection<Shop_UI_ChapterPack>(menu, list, "ChapterPacks", 560);
    AddHeading(packs, "shop_packs", "icons/ui/gift");
    Node& window = AddBox(packs.GetNode(), "Window").Anchor(Anchor::Bottom).Size(Shop_UI_ChapterPack::kPageWidth, 560);
    // The pages have no gap and are as wide as the window, so page n, counted from 0, begins n *
    // kPageWidth from the strip's left end. A gap here would shift each further page out of the
    // window.
    const auto strip = AddRow(window, "Pages", 0).Anchor(Anchor::Left).Height(560);
    // The number of pages is not known here, so the strip takes its width from what is put into
    // it.
    strip->fitWidth = true;
    packs.instPosObj = strip;
    packs.pfShop_UI_ChapterPackItem = BuildPackPage;
    // As large as a pack's card and in the same place, so it can stand in for the pages. It starts
    // hidden, and the section gets its node below.
    const auto note = AddPanel(window, "NoPack", PanelKind::Sunken).Size(kShelfWidth, 560).Hidden();
    AddIcon(note, "Icon", "icons/ui/check", 150).At(0, 70);
    AddLabel(note, "Text", "shop_packs_done", kHeading).At(0, -90).Size(900, 170);
    packs.noPackNote = note.GetNode();

    const auto previous =
        AddIconButton(window, "PreviousPack", "icons/ui/arrow_right").Anchor(Anchor::Left).At(8, 30).Size(100, 106);
    // Both buttons use the arrow that points right. Only the icon is mirrored, so the button keeps
    // its own place and touch area.
    previous->icon->GetNode().SetLocalScale({-1, 1});
    previous->onClick.Bind(packs, &Shop_UI_ChapterPack::PushLeftButton);
    packs.leftButtonObj = previous;
    const auto next =
        AddIconButton(window, "NextPack", "icons/ui/arrow_right").Anchor(Anchor::Right).At(-8, 30).Size(100, 106);
    next->onClick.Bind(packs, &Shop_UI_ChapterPack::PushRightButton);
    packs.rightButtonObj = next;
}

void AddFeaturedChest(UI_ShopManager& menu, Node& list) {
    auto& section = AddSection<Shop_UI_SGradeChest>(menu, list, "FeaturedChest", 400);
    AddHeading(section, "shop_chests", "icons/item/key_rare");
    const auto card =
        AddBrightCard(section.GetNode(), "Card", kVioletCard).Anchor(Anchor::Bottom).Size(kShelfWidth, 400);
    AddShowpiece(card, "icons/item/chest_rare_open", 290, {-280, 6});
    AddLabel(card, "Name", "shop_chest_ten", kTitle).At(190, 138).Size(560, 80);
    AddLabel(card, "Promise", "shop_chest_ten_text", kNumber).At(190, 40).Size(560, 110);
    const auto open = AddButton(card, "OpenTenRare", Accent::Main).At(190, -100).Width(420);
    auto& chest = open.Add<Shop_UI_GachaButtonBase>();
    // The same id as the rare card in AddSupplyChests: the two offers differ in price and count,
    // not in the chest.
    chest.openGachaId = Shop_GachaOpen::kRare;
    chest.price = kTenRareChestsPrice;
    chest.openCount = 10;
    chest.priceText = open->label;
    open->onClick.Bind(chest, &Shop_UI_GachaButtonBase::PushButton);
    section.shop_UI_GachaButtons.push_back(chest);
}

/// `kind` is the chest's part of its picture's address and of its terms.
Shop_UI_SupplyGachaButton& AddChestCard(Node& row, const std::string& name, const std::string& kind, int price,
                                        Color color) {
    // Two cards and the gap fill the shelf: (1000 - 20) / 2 = 490 each.
    const auto card = AddBrightCard(row, name + "Chest", color).Size((kShelfWidth - kGap) / 2, 680);
    auto& chest = card.Add<Shop_UI_SupplyGachaButton>();
    // `name` is both the id of the chest to open and a part of the node names, so it has to be one
    // of the Shop_GachaOpen ids.
    chest.openGachaId = name;
    chest.price = price;
    // With the kind "normal" this is icons/item/chest_normal, and the terms are shop_chest_normal
    // and shop_chest_normal_text. A new kind needs all three.
    AddShowpiece(card, "icons/item/chest_" + kind, 240, {0, 84});
    AddLabel(card, "Name", "shop_chest_" + kind, kHeading).At(0, 284).Size(450, 64);
    AddLabel(card, "Holds", "shop_chest_" + kind + "_text", kNumber.Sized(kMinTextSize)).At(0, 230).Size(460, 48);

    // The countdown and the free button share one centre, and the button is the taller (112
    // against 84). While the button is shown it covers the countdown; hiding it through AdFreeObj
    // uncovers the time.
    const auto wait = AddImage(card, "Wait", "ui/panel_flat", kOutline.WithAlpha(0.4f)).At(0, -116).Size(420, 84);
    chest.restTimeText = AddText(wait, "Countdown", "", kNumber.Sized(kMinTextSize)).Stretch();
    const auto ad = AddButton(card, "Free" + name, Accent::Second, {.term = "shop_free", .icon = "icons/ui/ad"})
                        .At(0, -116)
                        .Size(420, 112);
    AddBadge(ad);
    ad->onClick.Bind(chest, &Shop_UI_SupplyGachaButton::PushAdButton);
    chest.AdFreeObj = ad;

    const auto open = AddButton(card, "Open" + name, Accent::Main).At(0, -244).Size(420, 120);
    open->onClick.Bind(chest, &Shop_UI_SupplyGachaButton::PushButton);
    // The gem price and the key count both fill the same face and would overprint each other, so
    // the component gets the node of each to show one at a time.
    chest.priceText = AddText(*open->face, "Gems", "", kHeading).Stretch();
    chest.gemObj = chest.priceText->GetNode();
    chest.keyText = AddText(*open->face, "Keys", "", kHeading).Stretch();
    chest.keyObj = chest.keyText->GetNode();
    return chest;
}

void AddSupplyChests(UI_ShopManager& menu, Node& list) {
    // No heading is added here, so the section stays 680 high and the row may stretch over all of
    // it.
    auto& section = AddSection<Shop_UI_SupplyCrate>(menu, list, "SupplyChests", 680);
    Node& row = AddRow(section.GetNode(), "Cards", kGap).Stretch();
    // Braces evaluate from left to right, so the normal chest is built first: it stands on the
    // left and comes first in the list.
    section.shop_UI_GachaButtons = {AddChestCard(row, Shop_GachaOpen::kNormal, "normal", kNormalChestPrice, kBlueCard),
                                    AddChestCard(row, Shop_GachaOpen::kRare, "rare", kRareChestPrice, kVioletCard)};
}

Shop_UI_RandomShopItemButton& AddRandomSlot(Node& grid, int number) {
    const Tile tile = AddTile(grid, fmt::format("Slot{}", number), number == 1 ? Accent::Second : Accent::Main);
    auto& slot = tile.node.Add<Shop_UI_RandomShopItemButton>();
    // Replaces the heading style from AddTile with a smaller one, as this title holds an item's
    // name.
    tile.title.style = kNumber.Sized(32).text;
    slot.itemNameText = tile.title;
    slot.priceText = tile.price.label;
    slot.uiItemElement = AddItemCell(tile.node, "Goods", 180).At(0, 20);
    // The bottom margin of -10 reaches past the plate, so the cover hides the lip beneath it too.
    const auto soldOut = AddImage(tile.plate.GetNode(), "SoldOut", "ui/panel_sunken").Stretch({0, 0, 0, -10});
    AddLabel(soldOut, "Label", "shop_sold_out", kNumber).Stretch();
    // The handles are captured by value because the locals are gone when the slot redraws. Both
    // states are set on every call, so a slot that was sold out or cost an ad loses those marks
    // when it changes.
    slot.redrawn.Bind([soldOut, icon = tile.price.icon](bool isSoldOut, bool costsAd) {
        soldOut.GetNode().SetActive(isSoldOut);
        icon->sprite = costsAd ? Sprite("icons/ui/ad") : Sprite();
    });
    tile.button.onClick.Bind(slot, &Shop_UI_RandomShopItemButton::PushPurchase);
    return slot;
}

void AddRandomShop(UI_ShopManager& menu, Node& list) {
    constexpr int kSlots = 6;
    // The pair holds references, so `const` applies to the pair alone and the section can still be
    // changed.
    const auto [section, grid] =
        AddShelves<Shop_UI_RandomShop>(menu, list, "DailyShop", kSlots, "shop_daily", "icons/ui/shop");
    section.shopGroupName = UI_ShopManager::kDailyShopGroup;
    section.refreshTimeText = AddTimeLeft(section.GetNode(), Anchor::Top, {270, -10});
    // Numbers start at 1 and the list at 0: slot 1 is randomShopItemButtons[0].
    for (int number = 1; number <= kSlots; ++number)
        section.randomShopItemButtons.push_back(AddRandomSlot(grid, number));
}

void AddGemPacks(UI_ShopManager& menu, Node& list) {
    constexpr int kPictures = 6;
    // Counted once, while the menu is built, so the database has to be loaded before BuildShopMenu
    // runs.
    const int packs = DataBase::Inst->shop_Gems.shopGemDatas.Count();
    const auto [section, grid] = AddShelves<Shop_UI_Gems>(menu, list, "GemPacks", packs, "shop_gems", "icons/item/gem");
    for (int number = 1; number <= packs; ++number) {
        const Tile tile = AddTile(grid, fmt::format("Gems{}", number), Accent::Main, {.icon = kMoneyIcon});
        // Packs beyond the sixth reuse the last picture: with 8 packs, numbers 6, 7 and 8 all show
        // gems_6.
        AddIcon(tile.node, "Goods", fmt::format("icons/item/gems_{}", std::min(number, kPictures)), 200).At(0, 20);
        auto& pack = tile.node.Add<Shop_UI_GemPurchaseButton>();
        pack.amountText = tile.title;
        pack.priceText = tile.price.label;
        tile.button.onClick.Bind(pack, &Shop_UI_GemPurchaseButton::PushPurchaseButton);
        // The pack is given no number here; its place in this list follows the order of the tiles.
        section.shop_UI_GemPurchaseButtons.push_back(pack);
    }
}

void AddCoinShelves(UI_ShopManager& menu, Node& list) {
    const auto [section, grid] =
        AddShelves<Shop_UI_Coin>(menu, list, "CoinShelves", Shop_UI_Coin::kShelfCount, "shop_coins", "icons/item/coin");
    for (int number = 1; number <= Shop_UI_Coin::kShelfCount; ++number) {
        const Tile tile = AddTile(grid, fmt::format("Coins{}", number), number == 1 ? Accent::Second : Accent::Main);
        // The number is not capped as it is for gems, so every shelf up to kShelfCount needs a
        // picture of its own.
        AddIcon(tile.node, "Goods", fmt::format("icons/item/coins_{}", number), 200).At(0, 20);
        auto& shelf = tile.node.Add<Shop_UI_CoinPurchaseButton>();
        shelf.amoutText = tile.title;
        shelf.priceText = tile.price.label;
        tile.button.onClick.Bind(shelf, &Shop_UI_CoinPurchaseButton::PushPurhcase);
        section.shop_UI_CoinButtons.push_back(shelf);
    }
}

}  // namespace

UI_ShopManager& BuildShopMenu(Node& parent) {
    auto& menu = AddBox(parent, "ShopMenu").Stretch().Add<UI_ShopManager>();
    menu.menuType = MenuType::shop;
    // Switched off before the sections are added, and nothing here turns it on again: showing the
    // menu is left to other code.
    menu.GetNode().SetActive(false);
    Node& list = *AddScrollList(menu.GetNode(), "Shelves", 28).Stretch()->content;
    list.GetComponent<ColumnLayout>()->padding = {0, 24, 0, 70};
    AddChapterPacks(menu, list);
    // The supply chests have to come right after this section, whose heading serves them both.
    AddFeaturedChest(menu, list);
    AddSupplyChests(menu, list);
    AddRandomShop(menu, list);
    AddGemPacks(menu, list);
    AddCoinShelves(menu, list);
    return menu;
}

}  // namespace duskrun
