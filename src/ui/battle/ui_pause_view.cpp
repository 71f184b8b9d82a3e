/*
 * Builds the pause popup and wires it to UI_Pause. BuildPause creates the popup hidden, adds the
 * component and registers it with the hub, then fills the body with two sections of slots, the
 * buttons and the version line, and ends with the question before giving up. The slots are built
 * complete with their stars, so at run time the component only swaps icons and switches things on
 * and off.
 */
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_pause.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr int kRowsOfEachKind = 6;
constexpr int kStarCount = 5;

// The sunken panel is the slot itself and carries the component. The card inside it is what
// Initialize switches, so an empty slot stays visible as a sunken field.
UI_Pause_SkillState& AddSkillState(Node& grid) {
    auto& state = AddPanel(grid, "Slot", PanelKind::Sunken).Add<UI_Pause_SkillState>();
    Node& owned = AddPanel(state.GetNode(), "Owned", PanelKind::Card).Stretch();
    state.object_mainUI = owned;
    state.image_skill = AddIcon(owned, "Icon", "", 124).At(0, 28);
    Node& stars = AddRow(owned, "Stars", 2).At(0, -58).Size(240, 42);
    for (int i = 0; i < kStarCount; ++i) {
        state.images_star_shadow.push_back(AddIcon(stars, "Socket", "icons/ui/star_empty", 42));
        // Each star is a child of its own socket, so the two share one place in the row and both
        // lists keep the same order.
        state.images_star.push_back(AddIcon(state.images_star_shadow.back()->GetNode(), "Star", "icons/ui/star", 42));
    }
    state.obj_redStar = AddIcon(owned, "Evolved", "ui/star_evolved", 54).At(0, -56);
    return state;
}

std::vector<Ref<UI_Pause_SkillState>> AddSection(Node& body, std::string name, std::string term, float top) {
    AddLabel(body, name + "Title", std::move(term), kHeading.Colored(kGold))
        .Anchor(Anchor::Top)
        .At(0, top)
        .Size(800, 64);
    // Three columns of 270 with gaps of 16 make the width of 842, and two rows of 206 with a gap
    // of 14 make the height of 426. A change to the slot count or size has to carry over to these
    // figures.
    Node& grid =
        AddGrid(body, std::move(name), {270, 206}, {16, 14}, 3).Anchor(Anchor::Top).At(0, top - 70).Size(842, 426);
    std::vector<Ref<UI_Pause_SkillState>> rows;
    for (int i = 0; i < kRowsOfEachKind; ++i) rows.emplace_back(AddSkillState(grid));
    return rows;
}

Node& AddGiveUpQuestion(UI_Pause& pause) {
    const auto popup =
        AddPopup(pause.GetNode(), "GiveUpQuestion",
                 {.title = "battle_give_up", .size = {900, 580}, .accent = Accent::Danger, .closeButton = false})
            .Hidden();
    Node& body = *popup->body;
    AddLabel(body, "Question", "battle_give_up_question").Stretch({10, 0, 10, 160});
    AddButton(body, "KeepPlaying", Accent::Plain, {.term = "battle_cancel"})
        .Anchor(Anchor::BottomLeft)
        ->onClick.Bind(pause, &UI_Pause::ButtonCallBack_GameEndCancel);
    AddButton(body, "ConfirmGiveUp", Accent::Danger, {.term = "battle_give_up"})
        .Anchor(Anchor::BottomRight)
        ->onClick.Bind(pause, &UI_Pause::ButtonCallBack_GameEndGoHome);
    return popup;
}

}  // namespace

void BuildPause(UI_Manager& hub, Node& modals) {
    const auto popup =
        AddPopup(modals, "PauseScreen", {.title = "battle_pause", .size = {960, 1400}, .closeButton = false}).Hidden();
    // The component has to exist before the sections and buttons, because they store into it and
    // bind their clicks to it.
    auto& pause = popup.Add<UI_Pause>();
    hub.mUI_Pause = pause;
    Node& body = *popup->body;
    pause.UI_skillState_attack = AddSection(body, "Attacks", "battle_skills", 0);
    pause.UI_skillstate_support = AddSection(body, "PowerUps", "battle_power_ups", -520);
    AddButton(body, "GiveUp", Accent::Danger, {.icon = "icons/ui/home"})
        .Anchor(Anchor::BottomLeft)
        .At(10, 50)
        .Width(220)
        ->onClick.Bind(pause, &UI_Pause::ButtonCallBack_ActivateGoHomeUI);
    AddButton(body, "Continue", Accent::Main, {.term = "battle_continue", .icon = "icons/ui/play"})
        .Anchor(Anchor::BottomRight)
        .At(-10, 50)
        .Width(590)
        ->onClick.Bind(pause, &UI_Pause::ButtonCallBack_continue);
    pause.tmp_version = AddText(body, "Version", "", kCaption).Anchor(Anchor::Bottom).At(0, -6);
    pause.ui_object_returnHome = AddGiveUpQuestion(pause);
}

}  // namespace duskrun
