/*
 * Builds the two screens that can end a run, one for a clear and one for a failure, each in a
 * modal that starts inactive. BeginResult lays the frame, the title and the stage's name,
 * AddFigure adds the lines of figures, and EndResult adds the rewards and the OK button. The order
 * of these calls is the order of the reveal, because Revealed appends each part to the list that
 * RunResult walks.
 */
#include "engine/anim/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_result.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

using namespace theme;

// Three rows of the five columns set in EndResult. With their gaps they take 844 by 508 of the 900
// by 640 panel.
constexpr int kRewardCells = 15;
// Replaces the component's default of 500 ms. The wait before the OK button is a multiple of it,
// so four pauses now come to one second.
constexpr int kRevealPauseMs = 250;

/// Makes the node the next part of the reveal.
Node& Revealed(RunResult& result, Node& part) {
    PopInWhenShown(part);
    result.parts.emplace_back(part);
    return part;
}

/// The frame, with the hero looking over it, the title and the stage's name. Answers where the rest goes.
Node& BeginResult(RunResult& result, std::string title, bool isClear) {
    Node& screen = result.GetNode();
    // The group sits on the screen's root, so the fade takes in the dim layer from AddModal as
    // well as the body.
    result.CG_thisAll = screen.Add<CanvasGroup>();
    result.duration_obejctActivate = kRevealPauseMs;
    Node& body = AddBox(screen, "Body").At(0, -100);
    result.object_parent = body;

    // Rays, hero and panel are children of this one part and appear together. The panel is added
    // after the hero so that it covers his lower edge: its top lies at 560, while his picture
    // reaches down to 540.
    Node& frame = Revealed(result, AddBox(body, "Frame"));
    if (isClear) AddRays(frame).At(0, 720).Size(1000);
    const auto hero = AddIcon(frame, "Hero", "hero/portrait", 440).At(0, 760);
    hero->greyedOut = !isClear;
    AddPanel(frame, "Panel").Size(980, 1120);
    Revealed(
        result,
        AddRibbon(body, "Title", std::move(title), isClear ? Accent::Main : Accent::Danger).At(0, 550).Size(820, 150));
    result.tmp_chapter = AddText(body, "Stage", "", kTitle).At(0, 410).Size(880, 84);
    Revealed(result, result.tmp_chapter->GetNode());
    return body;
}

// Adds one line of the reveal with icon, label and figure. The figure stays empty until FillTexts
// writes it, so the caller has to store the returned text in the field that FillTexts uses.
Text& AddFigure(RunResult& result, Node& body, std::string name, std::string_view icon, std::string term, float y) {
    Node& line = Revealed(result, AddImage(body, std::move(name), "ui/pill").At(0, y).Size(760, 88));
    AddIcon(line, "Icon", icon, 76).Anchor(Anchor::Left).At(20, 0);
    AddLabel(line, "Label", std::move(term), kBody.Left()).Anchor(Anchor::Left).At(112, 0).Size(260, 60);
    return AddText(line, "Figure", "", kHeading.Right().Colored(kGold)).Anchor(Anchor::Right).At(-34, 0).Size(360, 66);
}

// Has to come after the figures, so that the rewards panel is the last part shown.
void EndResult(RunResult& result, Node& body) {
    Node& rewards = Revealed(result, AddPanel(body, "Rewards", PanelKind::Sunken).At(0, -190).Size(900, 640));
    AddLabel(rewards, "Title", "battle_rewards", kHeading).Anchor(Anchor::Top).At(0, -16).Size(800, 64);
    const auto grid = AddGrid(rewards, "Cells", {156, 156}, {16, 20}, 5).Stretch({20, 96, 20, 20});
    grid->align = Anchor::Top;
    for (int i = 0; i < kRewardCells; ++i) {
        // The cells go into their own list and not among the parts, because GetItemUI_Create shows
        // only as many as there are rewards.
        result.list_getItemUIElements.push_back(AddItemCell(grid, "Reward"));
        PopInWhenShown(result.list_getItemUIElements.back()->GetNode());
    }
    const auto ok = AddButton(body, "ResultOK", Accent::Main, {.term = "battle_ok"}).At(0, -670).Width(500);
    ok->onClick.Bind(result, &RunResult::OnClickCallBack_ReturnHone);
    // The button is no part of the reveal either. ResultUI_Activate shows it by itself once the
    // rewards are dealt out.
    result.obj_restultOK = ok;
}

UI_Result& BuildClear(Node& screen) {
    auto& result = screen.Add<UI_Result>();
    Node& body = BeginResult(result, "battle_clear", true);
    Node& cheer =
        Revealed(result, AddLabel(body, "Congratulations", "battle_congratulations", kHeading.Colored(kSecond))
                             .At(0, 320)
                             .Size(880, 70));
    // As a child of the cheer line with playOnEnable set, the burst goes off at the moment that
    // line is revealed.
    AddBox(cheer, "Confetti")
        .At(0, 300)
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/shard"),
                                              .playOnEnable = true,
                                              .burst = 90,
                                              .spread = 150,
                                              .lifetime = {1.6f, 2.6f},
                                              .speed = {500, 1500},
                                              .gravity = 900,
                                              .drag = 1.4f,
                                              .size = {22, 44},
                                              .spin = {-400, 400},
                                              .color = kGold,
                                              .color2 = kSecond,
                                              .unscaled = true});
    result.tmp_count = AddFigure(result, body, "Kills", "icons/ui/skull", "battle_defeated", 210);
    EndResult(result, body);
    return result;
}

UI_Result_failure& BuildFailure(Node& screen) {
    auto& result = screen.Add<UI_Result_failure>();
    Node& body = BeginResult(result, "battle_failed", false);
    result.tmp_floor = AddFigure(result, body, "Reached", "icons/ui/flag", "battle_reached", 305);
    result.tmp_floorBest = AddFigure(result, body, "Best", "icons/ui/crown", "battle_best", 200);
    EndResult(result, body);
    return result;
}

}  // namespace

void BuildResults(UI_Manager& hub, Node& modals) {
    hub.mUI_Result = BuildClear(AddModal(modals, "ClearResult"));
    hub.mUI_ResultFailure = BuildFailure(AddModal(modals, "FailureResult"));
}

}  // namespace duskrun
