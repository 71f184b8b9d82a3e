/*
 * Builds the nodes of the merge screen and gives the screen component references to the parts it
 * works on. AddMergeScreen makes the hidden root and its component first, since the helpers for
 * preview, requirement, sockets and footer all write into that component. Texts and sockets start
 * empty, and the three footer buttons are bound to the screen's own handlers. AddComparison stands
 * outside the unnamed namespace and fills whatever MergeComparison it is given.
 */
#include "ui/economy/equipment/equipment_views.h"
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;
using MergeScreen = UI_EquipItemMergeManager;

// Bench and footer have fixed heights and the well of candidates takes what lies between, so a
// change to either constant moves the list's edge with it.
constexpr float kBenchHeight = 900;
constexpr float kFooterHeight = 190;
constexpr float kSocketSize = 180;
constexpr float kSocketY = -190;

/// The result above, and under it the base plus its materials.
void AddSockets(MergeScreen& screen, Node& bench) {
    AddGlow(bench, "Glow", kSecond.WithAlpha(0.45f)).At(-320, 150).Size(560);
    screen.ui_result = AddSocket(bench, "Result", {-320, 150}, "icons/ui/merge", 240);
    AddIcon(bench, "Arrow", "icons/ui/arrow_up", 84).At(-320, -35);
    screen.ui_selected = AddSocket(bench, "Base", {-320, kSocketY}, "icons/ui/equip", kSocketSize);

    const auto addMaterial = [](Node& group, std::string name, float x) -> UI_equipItemElement& {
        return AddSocket(group, std::move(name), {x, kSocketY}, "", kSocketSize);
    };
    Node& one = AddBox(bench, "OneMaterial").Stretch();
    Node& two = AddBox(bench, "TwoMaterials").Stretch();
    // Each group carries its own plus, so switching a group on or off takes the sign along with
    // its sockets. It sits midway between the base and the first material: (-320 + 40) / 2 = -140.
    // Both groups cover the same area, so they would overlap if shown together.
    for (Node* group : {&one, &two}) AddIcon(*group, "Plus", "icons/ui/plus", 76).At(-140, kSocketY);
    screen.obj_requiredItems_one = one;
    screen.obj_requiredItems_two = two;
    screen.ui_requiredItems_one = addMaterial(one, "Material", 40);
    screen.ui_requiredItems_two = {addMaterial(two, "Material0", 40), addMaterial(two, "Material1", 260)};
}

void AddPreview(MergeScreen& screen, Node& bench) {
    Node& board = AddPanel(bench, "Preview").At(175, 125).Size(660, 370);
    screen.guideText = AddLabel(board, "Guide", "merge_guide", kHeading).Stretch(40);
    // Fills the same board as the guide, so one has to be hidden while the other is shown. The
    // insets of 30 leave 310 of the board's height of 370, enough for the comparison's 190 and the
    // skill text's 116.
    Node& values = AddBox(board, "Values").Stretch(30);
    screen.itemEnhanceFrameObj = values;
    AddComparison(values, screen.comparison).Anchor(Anchor::Top).StretchX();
    screen.comparison.afterAbilityText =
        AddText(values, "Skill", "", kBody.Sized(34).Colored(kGold)).Anchor(Anchor::Bottom).Height(116).StretchX();
}

void AddRequirement(MergeScreen& screen, Node& bench) {
    Node& frame = AddPanel(bench, "Requirement", PanelKind::Pill).Anchor(Anchor::Bottom).At(0, 30).Size(1000, 92);
    screen.requireItemFrameObj = frame;
    auto& panel = frame.Add<UI_RequiredItem>();
    screen.mUI_RequiredItem = panel;
    Node& row = AddRow(frame, "Needs", 18).Stretch();
    panel.obj_mainUI = row;
    // Sits on the row and not on the frame, so its alpha reaches the words and the part icon but
    // not the pill behind them.
    panel.CG_base = row.Add<CanvasGroup>();
    const auto addWord = [&row](std::string name, const LabelStyle& style = kNumber) -> Text& {
        const auto word = AddText(row, std::move(name), "", style);
        // Keeps each word as wide as its text, so the row closes up around a rarity, name or count
        // of any length.
        word.Add<FitToText>(Axis::Horizontal);
        return word;
    };
    addWord("Title", kCaption).SetTerm("merge_needs");
    panel.tmp_requiredRarity = addWord("Rarity");
    panel.tmp_requiredStarLevel = addWord("Stars");
    panel.image_typeIcon = AddIcon(row, "Part", "", 60);
    panel.tmp_requiredItemName = addWord("Name");
    panel.tmp_requiredCount = addWord("Count");
}

void AddFooter(MergeScreen& screen, Node& area) {
    Node& bar = AddBox(area, "MergeFooter").Anchor(Anchor::Bottom).Height(kFooterHeight).StretchX(26, 26);
    screen.Pf_EquipMergeFooter = bar;
    AddIconButton(bar, "Back", "icons/ui/back")
        .Anchor(Anchor::Left)
        .Size(140, 130)
        ->onClick.Bind(screen, &MergeScreen::OnClickCallBack_Back);
    AddButton(bar, "MergeAll", Accent::Second, {.term = "merge_all"})
        .Anchor(Anchor::Right)
        .Width(360)
        ->onClick.Bind(screen, &MergeScreen::PushMergeAll);

    // The pulse acts on this box, so the button inside keeps its own size and place. The shift
    // centres it between Back, 140 wide, and MergeAll, 360 wide: (140 - 360) / 2 = -110.
    Node& beat = AddBox(bar, "Ready").At(-110, 0);
    const auto merge =
        AddButton(beat, "Merge", Accent::Main, {.term = "equip_merge", .icon = "icons/ui/merge"}).Size(420, 140);
    merge->onClick.Bind(screen, &MergeScreen::OnClickCallBack_Merge);
    screen.button_merge = merge;
    Pulse(beat, 0.04f);
}

}  // namespace

RectTransform& AddComparison(Node& parent, MergeComparison& texts) {
    RectTransform& box = AddBox(parent, "Comparison").Size(600, 190);
    // Measured from the line's right edge, After covers 18 to 158, the arrow 163 to 211 and Before
    // 215 to 355, so the title's right inset of 360 keeps clear of them. The two number texts go
    // out through the reference parameters, and the title is returned for the caller to name or
    // keep.
    const auto addLine = [&box](std::string name, Anchor side, Ref<Text>& before, Ref<Text>& after) -> Text& {
        Node& line = AddPanel(box, std::move(name), PanelKind::Sunken).Anchor(side).Height(88).StretchX();
        before = AddText(line, "Before", "", kHeading).Anchor(Anchor::Right).At(-215, 0).Width(140);
        AddIcon(line, "Arrow", "icons/ui/arrow_right", 48).Anchor(Anchor::Right).At(-163, 0);
        after = AddText(line, "After", "", kHeading.Colored(kGood)).Anchor(Anchor::Right).At(-18, 0).Width(140);
        return AddText(line, "Title", "", kBody.Left().Colored(kTextMuted)).Stretch({24, 0, 360, 0});
    };
    addLine("MaxLevel", Anchor::Top, texts.beforeMaxText, texts.afterMaxText).SetTerm("merge_max_level");
    texts.StatsTypeText = addLine("Stat", Anchor::Bottom, texts.beforeStatsText, texts.afterStatsText);
    return box;
}

UI_EquipItemMergeManager& AddMergeScreen(Node& overlay, Node& footer) {
    Node& root = AddBox(overlay, "MergeScreen").Stretch();
    root.SetActive(false);
    auto& screen = root.Add<MergeScreen>();
    screen.pf_Footer = footer;
    AddBackdrop(root);
    Node& area = AddSafeArea(root);

    Node& bench = AddBox(area, "Bench").Anchor(Anchor::Top).Height(kBenchHeight).StretchX();
    AddPreview(screen, bench);
    AddRequirement(screen, bench);
    AddSockets(screen, bench);
    AddRibbon(bench, "Title", "equip_merge", Accent::Second).Anchor(Anchor::Top).At(0, -10).Size(560, 120);

    Node& well = AddPanel(area, "Well", PanelKind::Sunken).Stretch({26, kBenchHeight, 26, kFooterHeight});
    screen.mScrollRect = AddScrollList(well, "MergeBag").Stretch(6);
    screen.list_ui_euipItemElement.parent = AddCellGrid(*screen.mScrollRect, "Candidates");
    AddFooter(screen, area);

    // Beside the screen, whose reset would start their clips again.
    screen.equipMergeResult = AddMergeResult(overlay);
    screen.uiMergeAll = AddMergeAllResult(overlay);
    return screen;
}

}  // namespace duskrun
