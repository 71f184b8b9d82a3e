/*
 * Builds the two briefing screens in code and hands them to the hub. Each gets its own modal node,
 * onto which the briefing component is added first, because AddFrame takes that component, hangs
 * the panel under its node and binds the start button to it. The modifier cards then go into the
 * column that AddFrame answers. The texts start empty and are filled through the references stored
 * in the components.
 */
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_briefings.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

// The rows are built once, so this is how many modifiers the challenge briefing has elements for.
constexpr int kModifierRows = 5;

/// The panel with its title and its button. Answers the column for the content, whose shown cards the panel's height
/// follows, so that it keeps no empty band when fewer apply.
Node& AddFrame(Briefing& briefing, std::string title) {
    Node& panel = AddPanel(briefing.GetNode(), "Panel").Width(960);
    briefing.trans_scaleIn = panel;
    // The 960 of width less 40 on either side leaves the 880 of the content column. The larger
    // paddings keep room for the ribbon and the button.
    auto& fit = panel.Add<ColumnLayout>();
    fit.padding = {40, 100, 40, 200};
    fit.fitHeight = true;
    // Ignoring the layout keeps the ribbon at its anchor; otherwise the column would stack it with
    // the content and count it in the fitted height.
    AddRibbon(panel, "Title", std::move(title), Accent::Danger).Anchor(Anchor::Top).At(0, 56).Add<IgnoreLayout>();
    const auto start = AddButton(panel, "StartRun", Accent::Main, {.term = "battle_start", .icon = "icons/ui/play"});
    briefing.obejct_button = start.Anchor(Anchor::Bottom).At(0, 46).Width(500);
    start.Add<IgnoreLayout>();
    start->onClick.Bind(briefing, &Briefing::ButtonCallBack_GameStart);
    const auto column = AddColumn(panel, "Modifiers", 16).Width(880);
    column->fitHeight = true;
    return column;
}

// The callers start their texts at 136 or 140 to leave room for the icon, which is 90 wide at an
// inset of 26.
Node& AddModifierCard(Node& column, float height, std::string_view icon) {
    Node& card = AddPanel(column, "Modifier", PanelKind::Card).Size(870, height);
    AddIcon(card, "Icon", icon, 90).Anchor(Anchor::Left).At(26, 4);
    return card;
}

UI_ChallengeLevelInfo& BuildChallengeBriefing(Node& screen) {
    auto& briefing = screen.Add<UI_ChallengeLevelInfo>();
    Node& column = AddFrame(briefing, "battle_challenge");
    for (int i = 0; i < kModifierRows; ++i) {
        auto& row = AddModifierCard(column, 136, "icons/ui/warning").Add<UI_ChallengeLevelElement>();
        row.tmp_title = AddText(row.GetNode(), "Text", "", kBody.Left()).Stretch({136, 10, 24, 16});
        // The list keeps the order of the rows in the column, so an index stands for the same
        // place in both.
        briefing.ui_levelElements.emplace_back(row);
    }
    return briefing;
}

UI_DailyChallengeInfo& BuildDailyBriefing(Node& screen) {
    auto& briefing = screen.Add<UI_DailyChallengeInfo>();
    Node& column = AddFrame(briefing, "battle_daily_challenge");
    // Title and info are taken by reference, so that each call fills the briefing's own fields.
    const auto addCard = [&](std::string_view icon, Color color, Ref<Text>& title, Ref<Text>& info) {
        Node& card = AddModifierCard(column, 250, icon);
        title = AddText(card, "Title", "", kHeading.Left().Colored(color))
                    .Anchor(Anchor::TopLeft)
                    .At(140, -22)
                    .Size(700, 66);
        info = AddText(card, "Text", "", kBody.Aligned(Anchor::TopLeft)).Stretch({140, 96, 24, 20});
    };
    addCard("icons/ui/arrow_up", kGood, briefing.tmp_buffTitle, briefing.tmp_buffInfo);
    addCard("icons/ui/skull", kDanger, briefing.tmp_debuffTitle, briefing.tmp_debuffInfo);
    return briefing;
}

}  // namespace

void BuildBriefings(UI_Manager& hub, Node& modals) {
    hub.mUI_ChallengeLevelInfo = BuildChallengeBriefing(AddModal(modals, "ChallengeBriefing"));
    hub.mUI_DailyChallengeInfo = BuildDailyBriefing(AddModal(modals, "DailyBriefing"));
}

}  // namespace duskrun
