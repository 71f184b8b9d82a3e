/*
 * Builds the node tree of the daily sale and wires it to the components that run it.
 * BuildDailySale makes a hidden screen with a scroll list of shelves above a fixed panel of
 * milestones; AddShelf and AddMilestoneTrack fill in the references that UI_DailyShopItemElement
 * and UI_DailySale draw into. The contents are set later, when the sale is shown. ShelfFit resizes
 * the shelves to the list's height, and BuildMilestone serves as the template that UI_DailySale
 * instantiates per milestone.
 */
#include <algorithm>

#include "data/data_base.h"
#include "engine/ui/layout.h"
#include "framework/ui/auto/ui_status.h"
#include "ui/economy/shop/shop_views.h"
#include "ui/economy/shop/ui_daily_sale.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using namespace theme;

constexpr float kWidth = 1000;
// Every shelf fits above the milestones on the shortest screen, so that none lies half under them; a taller screen
// gives them more room.
constexpr float kTopHeight = 212;
constexpr float kShelfHeight = 154;
constexpr float kRoomyShelfHeight = 206;
constexpr float kShelfGap = 8;
constexpr float kCellSize = 140;
constexpr float kTrackHeight = 330;
constexpr float kTrackLength = 850;
// Three cells of 140 with two gaps of 20 take 460 of the goods row's 560.
constexpr int kCellsPerShelf = 3;

/// Shares the list's height among the shelves, from the least that shows them all on the shortest screen up to their
/// roomy height.
class ShelfFit : public Layout {
public:
    Ref<ColumnLayout> column;

    // Divides what padding and gaps leave of the box, then clamps the share. With a box of 900, no
    // padding and gaps of 8, five shelves get (900 - 32) / 5 = 173.6 each; three would get 294.7
    // and are held to 206; six would get 143.3 and are raised to 154, which makes the list taller
    // than its box.
    void Arrange() override {
        std::vector<RectTransform*> lines;
        for (Node* child : column->GetNode().Children())
            if (child->IsActiveSelf()) lines.push_back(&RectTransform::Of(*child));
        // Also keeps the division below from having a count of zero.
        if (lines.empty()) return;
        const float count = static_cast<float>(lines.size());
        const float room =
            Box().Size().y - column->padding.top - column->padding.bottom - column->spacing * (count - 1);
        const float height = std::clamp(room / count, kShelfHeight, kRoomyShelfHeight);
        for (RectTransform* line : lines)
            if (line->Size().y != height) line->Height(height);
    }
};

UI_DailyShopItemElement& AddShelf(Node& list, int number) {
    // Must agree with UI_DailyShopItemElement::IsFree, which tests the shop id for 1.
    const bool isFree = number == 1;
    Node& line = AddBox(list, fmt::format("Shelf{}", number)).Height(kShelfHeight);
    const auto card = AddPanel(line, "Card", isFree ? PanelKind::Highlight : PanelKind::Card).Width(kWidth).StretchY();
    auto& shelf = card.Add<UI_DailyShopItemElement>();
    shelf.imageBaseObj = card;
    const auto goods = AddRow(card, "Goods", 20).Anchor(Anchor::Left).At(34, 2).Size(560, kCellSize);
    goods->align = Anchor::Left;
    for (int cell = 0; cell < kCellsPerShelf; ++cell) shelf.uiItems.push_back(AddItemCell(goods, "Item", kCellSize));

    const auto buy = AddButton(card, fmt::format("Sale{}", number), isFree ? Accent::Second : Accent::Main,
                               {.icon = isFree ? "" : shop::kMoneyIcon})
                         .Anchor(Anchor::Right)
                         .At(-34, -4)
                         .Size(320, 120);
    buy->onClick.Bind(shelf, &UI_DailyShopItemElement::PushPurchase);
    shelf.priceText = buy->label;
    shelf.checkIconObj = AddBadge(buy);
    shelf.discountRateObj = AddTag(card, "Discount", "shop_sale_tag").Anchor(Anchor::TopRight).At(-14, -8);
    shelf.discountRateObj->SetLocalRotation(-6);
    // The shelf owns this event, so it can be captured by reference.
    shelf.redrawn.Bind([buy, &shelf](bool isTaken) {
        buy->SetGreyed(isTaken);
        for (const auto& cell : shelf.uiItems) cell->claimedObject->SetActive(isTaken);
    });
    return shelf;
}

/// It has no width of its own, so that the row's spacing alone sets the milestones apart.
void BuildMilestone(Node& node) {
    node.SetName("Milestone");
    auto& milestone = RectTransform::Of(node).Size(0, 0).Add<UI_DailySale_TotalGetButton>();
    const auto glow = AddRays(node).At(0, 108).Size(250).Hidden();
    const auto button = AddPressArea(node, "ClaimMilestone").At(0, 108).Size(136);
    button->onClick.Bind(milestone, &UI_DailySale_TotalGetButton::PushButton);
    milestone.uiItem = AddItemCell(button, "Reward", 136);
    const auto badge = AddBadge(button).Hidden();
    milestone.requireText =
        AddText(AddImage(node, "Mark", "ui/panel_card").Size(84, 72), "Count", "", kNumber).Stretch({0, 0, 0, 8});
    milestone.autoUI = node.Add<AutoUIStatus>();
    // The names must match those that UI_DailySale_TotalGetButton::Init passes to ActivateStatus.
    milestone.autoUI->statusList = {{"Default"},
                                    {.StatusName = "CanGet", .showOnActivate = {glow, badge}},
                                    {.StatusName = "Done", .showOnActivate = {milestone.uiItem->claimedObject}}};
}

void AddMilestoneTrack(UI_DailySale& sale, Node& screen) {
    const auto panel = AddPanel(screen, "Milestones").Anchor(Anchor::Bottom).At(0, 14).Size(kWidth + 30, kTrackHeight);
    AddLabel(panel, "Title", "shop_sale_count", kNumber.Left()).Anchor(Anchor::TopLeft).At(44, -26).Size(600, 56);
    sale.purchaseCountText =
        AddText(AddImage(panel, "Count", "ui/pill").Anchor(Anchor::TopRight).At(-40, -24).Size(150, 60), "Figure", "",
                kHeading.Colored(kGold))
            .Stretch();

    const auto groove =
        AddImage(panel, "Groove", "ui/gauge_groove").Anchor(Anchor::BottomLeft).At(50, 44).Size(kTrackLength + 12, 40);
    sale.image_Gauge = AddImage(groove, "Fill", "ui/gauge_fill", kSecond).Anchor(Anchor::Left).At(6, 0).Size(0, 28);
    // At least 1, so that an empty table does not divide by zero.
    const int milestones = std::max(1, DataBase::Inst->so_DailySalePrivilege.dailySalePrivilegeDatas.Count());
    const float step = kTrackLength / static_cast<float>(milestones);
    // The row starts one step in, so each mark stands at the end of its share. With five
    // milestones the step is 170: the marks fall at 176 to 856, and the fill, which starts at 6
    // and is 850 long when full, ends under the last one.
    sale.layoutGroup = AddRow(groove, "Marks", step).Stretch({6 + step, 0, 6, 0});
    sale.layoutGroup->align = Anchor::Left;
    sale.pf_dailySale_TotalGetButton = BuildMilestone;
}

}  // namespace

UI_DailySale& BuildDailySale(Node& parent) {
    auto& sale = AddBox(parent, "DailySale").Stretch().Add<UI_DailySale>();
    // The component stays on the outer box, so hiding the screen leaves it active itself.
    Node& screen = AddBox(sale.GetNode(), "SaleScreen").Stretch();
    screen.SetActive(false);
    sale.enableObj = screen;
    PopInWhenShown(
        AddRibbon(screen, "Title", "shop_sale", Accent::Danger).Anchor(Anchor::Top).Pivot(Anchor::Center).At(0, -85));
    sale.timeLeftText = AddTimeLeft(screen, Anchor::Top, {0, -156});

    // The milestone panel reaches 14 + 330 = 344 from the bottom and the list starts at 354, which
    // leaves 10 between them.
    const auto list = AddScrollList(screen, "SaleShelves", kShelfGap).Stretch({0, kTopHeight, 0, kTrackHeight + 24});
    list.Add<ShelfFit>().column = list->content->GetComponent<ColumnLayout>();
    auto& tab = AddBox(screen, "DailyTab").Add<UI_DailySaleTab>();
    tab.tabName = UI_DailySale::kDaily;
    tab.enableObj = list;
    // InitTryShow loops over the same saleDayCount and needs a shelf here for each number.
    for (int number = 1; number <= DataBase::Inst->so_DailySale.saleDayCount; ++number)
        tab.uiElements.push_back(AddShelf(*list->content, number));
    sale.uiElements = {tab};
    AddMilestoneTrack(sale, screen);
    return sale;
}

}  // namespace duskrun
