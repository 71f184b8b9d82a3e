/*
 * Builds two pages, the stage selection and the chapter chests, and gives their components the
 * nodes they drive. Both pages start inactive. The selection is a scrolling strip whose cells come
 * from BuildStageCell, with SwellInMiddle sizing each picture by its distance from the middle. The
 * chests page is a row of cards with a slide clip, above a panel for the rewards and the claim
 * button. It copies references to the footer's views and back button, so those must be set before
 * BuildChapterChests runs.
 */
#include "engine/anim/clip_player.h"
#include "ui/outgame/home_views.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_stage_reward.h"
#include "ui/outgame/ui_stage_select.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

using namespace theme;

// All five cards fit across the narrowest screen.
constexpr float kCardPitch = 210;
// At a pitch of 210, cards 196 wide leave gaps of 14, and five of them reach 2 * 210 + 98 = 518 to
// each side of the middle.
constexpr Vec2 kCardSize{196, 330};
constexpr int kMostChestRewards = 4;

/// Makes a stage's picture swell as it nears the middle of the screen.
class SwellInMiddle : public Component {
    // Size and shift are worked out afresh from the cell's position, so a recycled cell needs no
    // reset. The picture must be a direct child of the cell: the parent is what gets measured, and
    // the shift applied to the picture does not feed back into it.
    void OnLateUpdate() override {
        const Node& cell = *GetNode().Parent();
        const Node& strip = cell.GetComponentInParent<RecyclingStrip>()->GetNode();
        // The distance from the middle in cell widths. Half a cell to the right gives a nearness
        // of 0.5, a scale of 0.73 and a shift of 65 to the right; from one full cell on, the scale
        // stays at 0.46 and the shift at 130.
        const float offset = (cell.Position().x - strip.Position().x) / UI_StageSelect::kCellSize;
        const float nearness = Clamp01(1 - std::abs(offset));
        GetNode().SetLocalScale(Vec2(Lerp(0.46f, 1.0f, nearness)));
        // The neighbours make room for it.
        RectTransform::Of(GetNode()).At(std::clamp(offset, -1.0f, 1.0f) * 130, 0);
    }
};

void BuildStageCell(Node& node) {
    RectTransform::Of(node).Size(UI_StageSelect::kCellSize, 560);
    auto& cell = node.Add<UI_StageDataUnit>();
    const auto picture = AddIcon(node, "Picture").Size(600, 525);
    picture.Add<SwellInMiddle>();
    cell.image_icon = picture;
    // As a child of the picture, the lock grows and shrinks with it.
    cell.object_lock = AddIcon(picture, "Lock", "icons/ui/lock", 190);
}

// The distance counts cards from the middle one, negative to the left. Only the card at 0 gets the
// highlight panel and the glow.
UI_StageRewardInfoUnit& AddChestCard(Node& strip, int distance) {
    const auto card = AddPanel(strip, "ChestCard", distance == 0 ? PanelKind::Highlight : PanelKind::Card)
                          .At(kCardPitch * float(distance), 0)
                          .Size(kCardSize);
    auto& unit = card.Add<UI_StageRewardInfoUnit>();
    if (distance == 0) AddGlow(card).Size(300);
    unit.chapterText = AddText(card, "Chapter", "", kNumber).At(0, 124).Size(kCardSize.x - 16, 50);
    unit.chestImage = AddIcon(card, "Chest", "", 160).At(0, 4);
    unit.conditionText = AddText(card, "Condition", "", kNumber.Sized(kMinTextSize).Colored(kGold))
                             .At(0, -108)
                             .Size(kCardSize.x - 16, 46);
    unit.obj_lock = AddIcon(card, "Lock", "icons/ui/lock", 64).At(54, -42);
    return unit;
}

}  // namespace

UI_StageSelect& BuildStageSelect(Node& room) {
    Node& page = AddBox(room, "StageSelect").Stretch();
    page.SetActive(false);
    auto& select = page.Add<UI_StageSelect>();
    AddGlow(page, "Glow", kMain.WithAlpha(0.5f)).At(0, 110).Size(950);
    select.m_scroller =
        RecyclingStrip::AddTo(AddBox(page, "StageStrip").At(0, 110).Size(2 * UI_StageSelect::kMiddle, 620));
    // This puts the first cell's centre at padding + kCellSize / 2 = kMiddle, half the strip's
    // width, so that the cells at the ends can rest in the middle too.
    select.m_scroller->padding = UI_StageSelect::kMiddle - UI_StageSelect::kCellSize / 2;
    select.m_scroller->SnapToCells();
    select.m_cellPrefab = BuildStageCell;

    const auto title = AddRibbon(page, "StageTitle", "").At(0, 540).Size(820, 140);
    select.trans_title = title;
    select.titleText = title->label;
    const auto description = AddPanel(page, "Description").At(0, -330).Size(920, 220);
    select.trans_description = description;
    select.descriptionText = AddText(description, "Text").Stretch({40, 20, 40, 20});
    Node& stand = AddBox(page, "SelectStand").At(0, -580);
    select.trans_button = stand;
    AddButton(stand, "SelectStage", Accent::Main, {.term = "home_select"})
        .Size(480, 160)
        ->onClick.Bind(select, &UI_StageSelect::OnClickCallBack_Select);
    // The hint takes the same spot as the stand of the select button.
    select.unlockText = AddText(page, "UnlockHint", "", kHeading.Colored(kGold)).At(0, -580).Size(960, 120);
    return select;
}

UI_StageReward& BuildChapterChests(Node& room, const UI_FooterManager& footer) {
    Node& page = AddBox(room, "ChapterChests").Stretch();
    page.SetActive(false);
    auto& chests = page.Add<UI_StageReward>();
    chests.obj_footer = footer.SelectMenuView;
    chests.obj_footer_onlyBackButton = footer.BackButtonView;
    chests.button = footer.backButton;
    AddRibbon(page, "Title", "home_chests_title").At(0, 620).Size(820, 140);
    Node& strip = AddBox(page, "Strip").At(0, 280);
    // Added before the cards so that it lies behind them, and long enough that a slide of one card
    // does not bring its end into view.
    AddImage(strip, "Rail", "", kPanelLight).Size(4000, 16);
    // Five cards get the distances -2 to 2, which makes index 2 the middle one.
    for (int i = 0; i < UI_StageReward::kCards; ++i)
        chests.ui_infoUnits[i] = AddChestCard(strip, i - UI_StageReward::kCards / 2);
    // One slide moves the strip a single pitch to the left, so the card at 210 ends up in the
    // middle.
    chests.anim = strip.Add<ClipPlayer>().Add(
        Clip("Slide").Move("", {{0, Vec2(0)}, {0.45f, Vec2(-kCardPitch, 0), Ease::InOutQuad}}));

    const auto panel = AddPanel(page, "Contents").At(0, -230).Size(960, 420);
    chests.conditionText = AddText(panel, "Condition", "", kHeading).At(0, 130).Size(880, 90);
    const auto well = AddPanel(panel, "Well", PanelKind::Sunken).At(0, -56).Size(880, 240);
    Node& row = AddRow(well, "Rewards", 26).Stretch();
    // The cells are made once and kept in ui_items. Four at 180 take up 720 of the well's 880,
    // which leaves room for the gaps.
    for (int i = 0; i < kMostChestRewards; ++i) chests.ui_items.push_back(AddItemCell(row, "Reward", 180));
    const auto claim = AddButton(page, "ClaimChest", Accent::Second, {.term = "home_claim"}).At(0, -580).Size(480, 160);
    claim->onClick.Bind(chests, &UI_StageReward::OnClickCallBack_Get);
    chests.obj_getButton = claim;
    return chests;
}

}  // namespace duskrun
