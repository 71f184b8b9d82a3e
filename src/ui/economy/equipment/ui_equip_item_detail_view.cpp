/*
 * Builds the node trees of two popups, the details of one piece and the confirmation of a
 * level-down, and hands their parts to the components that drive them. AddEquipDetail is the way
 * in: it makes the hidden popup, adds the component, and passes both to helpers that each build
 * one band of the body and fill the matching fields. No piece is read here, so whatever depends on
 * one is left for the component to write through those fields. Positions are plain numbers that
 * fit together across the helpers, so moving one band means checking its neighbours.
 */
#include "engine/ui/masks.h"
#include "ui/economy/equipment/equipment_views.h"
#include "ui/economy/equipment/ui_equip_item_detail.h"
#include "ui/economy/equipment/ui_equip_level_down.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_auto_animations.h"
#include "ui/widgets/ui_grade_skill.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

using namespace theme;

// Handed to the detail as a template, so it describes one message and runs when a message is made,
// not when the popup is built.
void BuildShortMessage(Node& node) {
    node.SetName("NotEnough");
    auto& motion = node.Add<UI_Anim_AutoScaleInAndMove>();
    motion.CG = RectTransform::Of(node).Size(780, 100).Add<CanvasGroup>();
    // The message lies over the popup's own controls, so it must let taps through; otherwise it
    // would swallow them until it is gone.
    motion.CG->blocksPointer = false;
    motion.isNotActivate = true;
    motion.moveValue = {0, 150};
    AddPanel(node, "Plate", PanelKind::Flat).Stretch()->color = kDanger;
    AddLabel(node, "Text", "equip_not_enough", kHeading).Stretch({20, 0});
}

/// A dark bar for one value, and the hidden flash that sweeps across it.
std::pair<Node&, Node&> AddValueBar(Node& body, std::string name, float y) {
    Node& bar = AddPanel(body, std::move(name), PanelKind::Sunken).Anchor(Anchor::TopRight).At(0, y).Size(590, 84);
    // The glow is 220 high and the bar only 84, so without this clip the sweep would spill over
    // the rows above and below.
    Node& window = AddBox(bar, "Window").Stretch(6).Add<RectClip>().GetNode();
    return {bar, AddGlow(window, "Flash", kGold).Size(260, 220).Hidden()};
}

void AddSummary(UI_EquipItemDetail& detail, Node& body) {
    detail.icon = AddItemCell(body, "Icon", 240).Anchor(Anchor::TopLeft).At(14, -22);
    const auto tag = AddTag(body, "Rarity", "").Anchor(Anchor::TopRight).At(-330, -14).Size(260, 60);
    detail.itemRarityBackGround = tag->plate;
    detail.tmp_itemRarity = tag->label;

    const auto [levelBar, levelFlash] = AddValueBar(body, "Level", -88);
    AddLabel(levelBar, "Title", "equip_level", kBody.Left().Colored(kTextMuted)).Stretch({26, 0, 300, 0});
    // The pivot is moved to the middle so that scaling the text grows it evenly to both sides.
    // Centred 150 from the right edge and 240 wide, it spans 30 to 270, clear of the title, which
    // stops at 300.
    detail.tmp_level =
        AddText(levelBar, "Value", "", kHeading).Anchor(Anchor::Right).Pivot(Anchor::Center).At(-150, 0).Width(240);
    detail.trans_flash_lv = levelFlash;
    // Takes exactly the place of the level text, so the two would overprint if both were visible.
    detail.tmp_Disablelv =
        AddText(levelBar, "Disabled", "", kHeading).Anchor(Anchor::Right).Pivot(Anchor::Center).At(-150, 0).Width(240);

    const auto [statBar, statFlash] = AddValueBar(body, "Stat", -182);
    // Both stats use the same spot, and each box holds its icon and its title together, so
    // switching one node swaps both. `name` is not moved into the box because it is needed again
    // as the title.
    const auto addStatName = [&statBar](std::string name, std::string_view icon) -> Node& {
        Node& box = AddBox(statBar, name).Stretch({20, 0, 300, 0});
        AddIcon(box, "Icon", icon, 62).Anchor(Anchor::Left);
        AddText(box, "Title", name, kBody.Left().Colored(kTextMuted)).Stretch({74, 0, 0, 0});
        return box;
    };
    detail.image_AtkIcon = addStatName("ATK", "icons/ui/attack");
    detail.image_HpIcon = addStatName("HP", "icons/ui/heart");
    detail.tmp_enhanceValue =
        AddText(statBar, "Value", "", kHeading).Anchor(Anchor::Right).Pivot(Anchor::Center).At(-150, 0).Width(240);
    detail.trans_flash_value = statFlash;

    // Starting at 280 and 110 high, it ends at 390, just above the skills panel at 400.
    detail.tmp_description =
        AddText(body, "Description", "", kBody.Sized(34)).Anchor(Anchor::Top).At(0, -280).Size(860, 110);
}

void AddGradeSkills(UI_EquipItemDetail& detail, Node& body) {
    Node& well = AddPanel(body, "Skills", PanelKind::Sunken).Anchor(Anchor::Top).At(0, -400).Height(490).StretchX();
    AddLabel(well, "Title", "equip_grade_skills", kNumber.Colored(kGold)).Anchor(Anchor::Top).At(0, -14);
    Node& lines = AddColumn(well, "Lines", 4).Stretch({0, 70, 0, 14});
    // The order fixes the index in the list: good is 0 and legend is 4. Code that goes through the
    // list by index depends on it.
    for (const Rarity rarity : {Rarity::good, Rarity::better, Rarity::excellent, Rarity::epic, Rarity::legend}) {
        detail.listGradeSkillDisp.push_back(AddGradeSkill(lines, RarityName(rarity), rarity));
    }
}

void AddCosts(UI_EquipItemDetail& detail, Node& body) {
    // Pills 420 wide, centred 225 to either side, each begin 15 from the middle, which leaves a
    // gap of 30.
    const auto addCost = [&body](std::string name, float x, std::string_view icon) {
        Node& pill = AddPanel(body, std::move(name), PanelKind::Pill).Anchor(Anchor::Bottom).At(x, 300).Size(420, 80);
        return std::pair{AddIcon(pill, "Icon", icon, 84).Anchor(Anchor::Left),
                         AddText(pill, "Amount", "", kNumber.Sized(40)).Stretch({84, 0, 16, 0})};
    };
    // The coin picture is fixed, so only the amount is kept. The other pill keeps its icon as
    // well, so that the picture can follow the piece.
    detail.tmp_enhanceCost_coin = addCost("CoinCost", -225, "icons/item/coin").second;
    const auto [icon, amount] = addCost("BlueprintCost", 225, "");
    detail.image_requiredItem = icon;
    detail.tmp_enhanceCost_item = amount;
}

void AddButtons(UI_EquipItemDetail& detail, Node& body) {
    Node& upper = AddRow(body, "Levelling", 30).Anchor(Anchor::Bottom).At(0, 150).Size(880, 130);
    Node& lower = AddRow(body, "Wearing", 30).Anchor(Anchor::Bottom).Size(880, 130);
    // `action` is generic because the handlers differ in return type: some are plain methods and
    // some are tasks.
    const auto add = [&detail](Node& row, std::string name, Accent accent, CaptionContent content,
                               auto action) -> Node& {
        const auto button = AddButton(row, std::move(name), accent, content).Width(420);
        button->onClick.Bind(detail, action);
        return button;
    };
    using Detail = UI_EquipItemDetail;
    detail.button_levelUp = add(upper, "LevelUp", Accent::Main, {.term = "equip_level_up", .icon = "icons/ui/arrow_up"},
                                &Detail::LevelUpButtonOnClickCallBack);
    detail.button_levelUp_max =
        add(upper, "LevelUpMax", Accent::Main, {.term = "equip_level_up_max"}, &Detail::PushMaxLevel);
    // The two buttons and their gap take 870 of the row's 880, so this label fits only when both
    // of them are hidden.
    detail.tmp_isLevelMax = AddLabel(upper, "AtMax", "equip_at_max", kTitle.Colored(kGold)).Width(860);
    detail.button_levelDown =
        add(lower, "LevelDown", Accent::Plain, {.term = "equip_level_down", .icon = "icons/ui/reroll"},
            &Detail::OnClickCallBack_LevelDown);
    detail.button_equip = add(lower, "Wear", Accent::Second, {.term = "equip_wear", .icon = "icons/ui/equip"},
                              &Detail::EquipButtonOnClickCallBack);
    // Shares its handler with the button above. The handler gets no argument, so it has to tell
    // wearing from taking off by the piece's own state.
    detail.button_unEquip =
        add(lower, "TakeOff", Accent::Danger, {.term = "equip_take_off"}, &Detail::EquipButtonOnClickCallBack);
}

UI_EquipLevelDown& AddLevelDown(Node& overlay) {
    const auto popup =
        AddPopup(overlay, "LevelDownPopup", {.title = "equip_level_down", .size = {880, 980}, .closesItself = true})
            .Hidden();
    // Nothing has to be refreshed when the player backs out here, so a tap outside goes straight
    // to the popup's own Close.
    popup->outside->onClick.Bind(*popup, &Popup::Close);
    auto& levelDown = popup.Add<UI_EquipLevelDown>();
    Node& body = *popup->body;
    AddLabel(body, "Text", "equip_level_down_text").Anchor(Anchor::Top).Size(780, 120);
    levelDown.ui_selectEquipItem = AddItemCell(body, "Piece", 190).Anchor(Anchor::Top).At(0, -135);
    // The upward arrow is turned by half a circle to point down.
    AddIcon(body, "Arrow", "icons/ui/arrow_up", 84).At(0, 40).GetNode().SetLocalRotation(180);

    Node& well = AddPanel(body, "Refund", PanelKind::Sunken).Anchor(Anchor::Bottom).At(0, 160).Height(240).StretchX();
    Node& row = AddRow(well, "Cells", 40).Stretch();
    // The order sets the indexes in `ui_returnItems`: piece 0, coins 1, blueprints 2.
    for (const char* name : {"Piece", "Coins", "Blueprints"})
        levelDown.ui_returnItems.push_back(AddItemCell(row, name, 190));
    AddButton(body, "ConfirmLevelDown", Accent::Main, {.term = "equip_level_down"})
        .Anchor(Anchor::Bottom)
        .Width(460)
        ->onClick.Bind(levelDown, &UI_EquipLevelDown::OnClicKCallBack_LevelDown);
    return levelDown;
}

}  // namespace

UI_EquipItemDetail& AddEquipDetail(Node& overlay) {
    const auto popup =
        AddPopup(overlay, "EquipDetail", {.title = "equip_bag", .size = {960, 1440}, .accent = Accent::Plain}).Hidden();
    auto& detail = popup.Add<UI_EquipItemDetail>();
    // Both ways out go through the component and not through Popup::Close, because closing may
    // first have to refresh the slots and the status.
    popup->outside->onClick.Bind(detail, &UI_EquipItemDetail::BackGrounudButtonOnClickCallBack);
    popup->closeButton->onClick.Bind(detail, &UI_EquipItemDetail::BackGrounudButtonOnClickCallBack);
    detail.tmp_itemName = popup->title;

    Node& body = *popup->body;
    AddSummary(detail, body);
    AddGradeSkills(detail, body);
    AddCosts(detail, body);
    AddButtons(detail, body);
    // The cost pills reach up to 380 (300 plus 80). A message 100 high centred at 440 begins at
    // 390, so it starts just above them.
    detail.trans_materialShortMassage =
        AddBox(body, "Messages").Anchor(Anchor::Bottom).Pivot(Anchor::Center).At(0, 440);
    detail.pf_shortMassage = BuildShortMessage;
    detail.mUI_EquipLevelDown = AddLevelDown(overlay);
    return detail;
}

}  // namespace duskrun
