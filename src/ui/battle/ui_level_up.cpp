/*
 * Deals the cards of a level-up, counts the picks offered and runs the reroll. Opening clears the
 * old cards, deals new ones and decides whether the reroll button shows; a reroll is a close, a
 * short wait and another opening.
 */
#include "ui/battle/ui_level_up.h"

#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/hero/player_sp_talent_manager.h"
#include "framework/helpers/collections.h"
#include "framework/ui/button/button.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr int kRerollMs = 200;

}  // namespace

void UI_LevelUp::UI_LevelUpActivate(bool isActivate, bool isCounterCheck, bool isFirstCall) {
    // Cards are put away on opening too, since a deal may fill fewer slots than the last one.
    for (const auto& card : array_skillContents) card->NotActivate();
    GetNode().SetActive(isActivate);
    if (!isActivate) return;

    DealCards();
    const bool mayReroll = Player_Manager::Inst->mPlayer_SPTalentManager->SkillReselectEnableCheck();
    button_reSelect->GetNode().Parent()->SetActive(mayReroll);
    // With two picks a level-up, the counted calls give 1 and then 2; an uncounted call goes
    // straight to 2, so no further pick follows.
    skillGetCount_now = !isCounterCheck ? skillGetCount : isFirstCall ? 1 : skillGetCount_now + 1;
}

void UI_LevelUp::DealCards() {
    const Player_Manager& hero = *Player_Manager::Inst;
    std::vector<int> candidates = hero.mPlayer_AttackManager->Get_EnhancableIDs(false);
    if (hero.mPlayer_LevelCont->Level > levelLine_attackSkillOnly) {
        std::ranges::copy(hero.mPlayer_PowerManager->Get_EnhancableIDs(false), std::back_inserter(candidates));
    }
    EX_List::Shuffle_Fisher_Yates(candidates);

    std::vector<int> ids = hero.mPlayer_AttackManager->Get_WaitEvolveIDs();
    ids.insert(ids.end(), candidates.begin(), candidates.end());
    // Evolutions stand ahead of the shuffled rest, so the cut spares them first: one evolution and
    // five candidates with three slots leave the evolution and two random skills.
    ids.resize(std::min(ids.size(), static_cast<size_t>(skillSelectableCount)));
    for (size_t slot = 0; slot < ids.size(); ++slot) array_skillContents.at(slot)->Show(ids[slot], true);
    if (ids.empty()) array_skillContents.at(0)->Initialize_GetCureItem();
}

Task<> UI_LevelUp::SkillReSelectCall() {
    Player_Manager::Inst->mPlayer_SPTalentManager->SkillReselectFin();
    // Set before closing, so that IsOpen stays true through the wait and ResumeTime does not start
    // time between the two sets.
    rerolling_ = true;
    UI_LevelUpActivate(false, false, true);
    co_await DelayUnscaled(kRerollMs);
    rerolling_ = false;
    UI_LevelUpActivate(true, false, true);
}

}  // namespace duskrun
