/*
 * Fills a page with three independent demonstrations, placed from top to bottom: a swinging gem
 * with its chart, a strip of recycled cells, and two buttons with a shelf for the coins they make.
 * Components are added to the page's nodes and wired to each other here, and do their work later,
 * when they are updated or clicked.
 */
#include "devtools/sample/sample_tools.h"

#include "devtools/chart/chart_watchers.h"
#include "devtools/markers/editor_markers.h"
#include "devtools/sample/small_samples.h"
#include "framework/ui/auto/auto_motion.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr float kWidth = 860;
constexpr int kDrawsLogged = 10;

void AddSwingChart(Node& page) {
    Node& gem =
        AddIcon(AddBox(page, "Swing").Anchor(Anchor::Top).At(0, -20).Size(kWidth, 200), "Gem", "icons/item/gem");
    auto& swing = gem.Add<AutoMove_Pendulum>();
    swing.amplitude = {160, 50};
    swing.interval = 2;

    QXGUIChart& chart = AddChart(page, "Chart").Anchor(Anchor::Top).At(0, -230).Size(kWidth, 400);
    // Wider than the swing of 160 by 50, so the curve keeps clear of the chart's edges.
    chart.MinMaxValue = {-240, 240};
    chart.LineWidth = 4;
    auto& watcher = chart.GetNode().Add<QXGUIChart_WatchTransform>();
    watcher.WatchTarget = gem;
    watcher.Local = true;
}

// The recipe for one strip cell. CellView must sit on the cell itself, because the controller
// looks for it on the node it takes from the strip. The name stays empty until SetData fills it.
void BuildCell(Node& cell) {
    cell.SetName("Cell");
    cell.Add<QXKeeper_Template_Active>();
    Node& card = AddPanel(RectTransform::Of(cell), "Card", PanelKind::Card).Stretch(10);
    cell.Add<CellView>().m_nameTextUI = AddText(card, "Name", "", kHeading).Stretch();
}

void AddStrip(Node& page) {
    Node& well = AddPanel(page, "StripWell", PanelKind::Sunken).Anchor(Anchor::Top).At(0, -660).Size(kWidth, 180);
    auto& controller = well.Add<UI_ScrollerController>();
    // The controller uses the strip and the template once it starts, so both are set here, right
    // after it is added.
    controller.m_scroller = RecyclingStrip::AddTo(AddBox(well, "Strip").Stretch(8));
    controller.m_cellTemplate = BuildCell;
}

void AddButtons(Node& page) {
    RowLayout& shelf = AddRow(page, "Shelf", 6).Anchor(Anchor::Bottom).At(0, 170).Size(kWidth, 80);
    shelf.shareLength = true;
    auto& maker = page.Add<Sample::Instantiater>();
    maker.Target = shelf.GetNode();
    // Runs for each new coin, which lands on the shelf because that is the maker's target.
    maker.pf = [](Node& coin) { AddIcon(RectTransform::Of(coin).Size(80, 80), "Coin", "icons/item/coin").Stretch(); };

    Node& row = AddRow(page, "ToolButtons").Anchor(Anchor::Bottom).At(0, 16).Size(kWidth, 130);
    AddButton(row, "MakeCoin", Accent::Main, {.term = "sample_add", .icon = "icons/ui/plus"})
        ->onClick.Bind(maker, &Sample::Instantiater::Inst);
    auto& dice = page.Add<QXRandomSample>();
    AddButton(row, "LogDice", Accent::Second, {.term = "sample_dice", .icon = "icons/ui/reroll"})
        ->onClick.Bind([&dice] { dice.Log(kDrawsLogged); });
}

}  // namespace

void BuildSampleTools(Node& page) {
    AddSwingChart(page);
    AddStrip(page);
    AddButtons(page);
}

}  // namespace duskrun
