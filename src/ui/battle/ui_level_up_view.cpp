/*
 * Builds the level-up screen and stores it in the hub: title, a column of skill cards and the
 * reroll button. A click on a card goes to that card's own handler, while the reroll button starts
 * the choice's coroutine.
 */
#include "ui/battle/battle_views.h"
#include "ui/battle/ui_level_up.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

// DealCards fills cards by slot, so the number selectable must not exceed this.
constexpr int kCardCount = 3;

}  // namespace

void BuildLevelUp(UI_Manager& hub, Node& modals) {
    using namespace theme;
    Node& screen = AddModal(modals, "LevelUp");
    auto& choice = screen.Add<UI_LevelUp>();
    hub.mUI_LevelUp = choice;

    AddRays(screen).At(0, 620).Size(760);
    PopInWhenShown(AddRibbon(screen, "Title", "battle_level_up").At(0, 620).Size(780, 150));
    Node& cards = AddColumn(screen, "Cards", 26).At(0, -60).Size(1000, 1080);
    for (int i = 0; i < kCardCount; ++i) {
        UI_LevelUp_SkillContent& card = BuildSkillCard(cards, fmt::format("Card{}", i), false);
        MakeButton(card.GetNode(), Feedback::SoundOnly)
            .onClick.Bind(card, &UI_LevelUp_SkillContent::OnClickCallBack_skillSelect);
        // Delays of 0, 0.07 and 0.14 make the cards appear one after another.
        PopInWhenShown(card.GetNode(), 0.07f * static_cast<float>(i));
        choice.array_skillContents.emplace_back(card);
    }

    // The button gets a parent of its own because UI_LevelUp shows and hides that parent.
    Node& reroll = AddBox(screen, "RerollArea").At(0, -730);
    choice.button_reSelect =
        AddButton(reroll, "Reroll", Accent::Second, {.term = "battle_reroll", .icon = "icons/ui/reroll"}).Width(440);
    choice.button_reSelect->onClick.Bind(choice, &UI_LevelUp::SkillReSelectCall);
}

}  // namespace duskrun
