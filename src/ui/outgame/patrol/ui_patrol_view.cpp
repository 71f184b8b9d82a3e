/*
 * Lays out the patrol's two panels and wires their buttons to UI_Patrol. BuildPatrol makes a root
 * node that stays inactive until InitializeActivate shows it, and hangs the main panel and then
 * the quick panel under it. The texts, cell rows and buttons go into the component's fields, which
 * UI_Patrol fills when it redraws. Whether there is anything to claim reaches the view through the
 * redrawn event instead.
 */
#include "ui/outgame/goal_views.h"
#include "ui/outgame/patrol/ui_patrol.h"

namespace duskrun {

namespace {

using namespace theme;

Text& AddRate(Node& body, std::string name, std::string_view icon, float x) {
    const auto pill = AddImage(body, std::move(name), "ui/pill").At(x, 10).Size(400, 76);
    AddIcon(pill, "Icon", icon, 84).Anchor(Anchor::Left).At(-4, 0);
    // The left inset keeps the rate clear of the icon at that end of the pill.
    return AddText(pill, "Rate", "", kNumber).Stretch({80, 0, 20, 0});
}

Placed<Image> AddRewardWell(Node& body, float y) {
    return AddPanel(body, "Rewards", PanelKind::Sunken).At(0, y).Size(840, 230);
}

/// The miner on his round, under the dusk sky.
void AddScenery(Node& body) {
    const auto card = AddBrightCard(body, "Scenery", kVioletCard).Anchor(Anchor::Top).Size(840, 350);
    AddShowpiece(card, "icons/item/patrol_coins", 230, {190, 0});
    Float(AddIcon(card, "Miner", "hero/portrait", 320).At(-170, 8), 6, 1.2f);
}

void AddMainPanel(UI_Patrol& patrol) {
    const auto popup = AddPopup(patrol.GetNode(), "PatrolPanel", {.title = "patrol_title", .size = {940, 1200}});
    popup->closeButton->onClick.Bind(patrol, &UI_Patrol::Push_CloseButton);
    // A press outside the panel acts like the close button, and Push_CloseButton shuts the quick
    // panel as well.
    popup->outside->onClick.Bind(patrol, &UI_Patrol::Push_CloseButton);
    Node& body = *popup->body;
    AddScenery(body);
    patrol.tmp_patrolTime = AddText(body, "PatrolTime", "", kHeading.Sized(52)).At(0, 116).Size(840, 80);
    patrol.tmp_rate_coin = AddRate(body, "CoinRate", "icons/item/coin", -214);
    patrol.tmp_rate_exp = AddRate(body, "ExpRate", "icons/item/rank_exp", 214);
    const auto well = AddRewardWell(body, -170);
    // The note shares the well with the reward cells and is shown only while there are none.
    const Ref<Node> nothing = AddLabel(well, "Nothing", "patrol_empty", kCaption).Stretch();
    patrol.trans_getItemParent = AddRow(well, "Cells").Stretch();
    AddLabel(body, "Hint", "patrol_hint", kCaption).At(0, -326).Size(840, 50);

    Node& buttons = AddRow(body, "Buttons", 30).Anchor(Anchor::Bottom).At(0, 10).Size(840, 130);
    const auto quick = AddButton(buttons, "QuickPatrol", Accent::Second,
                                 {.term = "patrol_quick_button", .icon = "icons/item/stamina"});
    quick->onClick.Bind(patrol, &UI_Patrol::Push_ShowQuickReward);
    // Kept so that InitializeActivate can hide the button until the quick patrol is unlocked.
    patrol.quickPatrolButtonObj = quick;
    const auto claim = AddButton(buttons, "ClaimPatrol", Accent::Main, {.term = "goal_claim"});
    claim->onClick.Bind(patrol, &UI_Patrol::Push_GetReward);
    // The captures are copies, since the event outlives this function's locals. The greying
    // mirrors the check for an empty list that Push_GetReward makes itself.
    patrol.redrawn.Bind([claim, nothing](bool hasRewards) {
        claim->SetGreyed(!hasRewards);
        nothing->SetActive(!hasRewards);
    });
}

void AddQuickPanel(UI_Patrol& patrol) {
    // Hidden separately from the root, whose activation would otherwise bring this panel up
    // together with the main one.
    const auto popup = AddPopup(patrol.GetNode(), "QuickPanel",
                                {.title = "patrol_quick", .size = {940, 740}, .accent = Accent::Second})
                           .Hidden();
    popup->closeButton->onClick.Bind(patrol, &UI_Patrol::Push_QuickPatrolCloseButton);
    popup->outside->onClick.Bind(patrol, &UI_Patrol::Push_QuickPatrolCloseButton);
    patrol.quickPatrolParent = popup;
    Node& body = *popup->body;
    AddLabel(body, "Promise", "patrol_quick_text", kHeading.Sized(42)).At(0, 250).Size(840, 70);
    patrol.trans_QuickgetItemParent = AddRow(AddRewardWell(body, 76), "Cells").Stretch();
    patrol.tmp_quickRewardRestCount = AddText(body, "Left", "", kNumber).At(0, -100).Size(600, 56);
    const auto go = AddButton(body, "GoQuickPatrol", Accent::Main, {.icon = "icons/item/stamina"})
                        .Anchor(Anchor::Bottom)
                        .At(0, 10)
                        .Width(440);
    go->onClick.Bind(patrol, &UI_Patrol::Push_GetQuickPatrolButton);
    // The button is given no term, because Push_ShowQuickReward writes the stamina cost into this
    // label, such as "x 15", and colours it.
    patrol.tmp_quickRewardRequiredStamina = go->label;
    // A face of its own, since a press tints the button's.
    patrol.quickRewardStaminaButtonImage = AddImage(*go->face, "Paint", "ui/button_main").Stretch();
    // First among the face's children, so that the paint lies behind the others.
    patrol.quickRewardStaminaButtonImage->GetNode().SetSiblingIndex(0);
}

}  // namespace

UI_Patrol& BuildPatrol(Node& overlay) {
    auto& patrol = AddBox(overlay, "Patrol").Stretch().Add<UI_Patrol>();
    patrol.GetNode().SetActive(false);
    AddMainPanel(patrol);
    AddQuickPanel(patrol);
    return patrol;
}

}  // namespace duskrun
