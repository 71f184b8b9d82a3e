/*
 * Decides and grants what a chest holds, then reveals it in a separate step. The roll raises the
 * skills at once and prepares their cards, which stay hidden while the chest is still closed.
 * `skillGetCount` and `getHpCureItem30` carry the result over to the reveal and to the OK button.
 * The cure is the exception: it takes effect when the player confirms.
 */
#include "ui/battle/ui_tresure_get_skills.h"

#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "framework/helpers/collections.h"
#include "framework/random.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/sound/sound_cont.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_treasure_open_mod.h"

namespace duskrun {
namespace {

constexpr int kAfterEachSkillMs = 200;
constexpr int kBeforeCardsMs = 200;
constexpr int kBetweenCardsMs = 250;
constexpr int kBeforeOkMs = 1000;
constexpr int kBeforeOneMoreMs = 100;

}  // namespace

int UI_TresureGetSkills::RollCount(size_t available) const {
    const int roll = Random::Range(0, 100);
    // With chances of 30 and 65, a roll of 0 to 29 gives one skill, 30 to 94 gives three and 95 or
    // more gives five.
    const int count = roll < rate_s ? 1 : roll < rate_s + rate_m ? 3 : 5;
    // Too few choices drop the count to one, not to the number at hand: a roll of five with four
    // choices gives one. With no choice at all it is also one, which becomes the cure.
    return std::cmp_less(available, count) ? 1 : count;
}

Task<int> UI_TresureGetSkills::TresureGetSkill_select() {
    const auto attacks = Player_Manager::Inst->mPlayer_AttackManager;
    const auto powers = Player_Manager::Inst->mPlayer_PowerManager;
    std::vector<int> candidates = attacks->Get_EnhancableIDs(true);
    std::ranges::copy(powers->Get_EnhancableIDs(true), std::back_inserter(candidates));
    // Skills and power-ups are shuffled as one list, so neither kind is preferred.
    EX_List::Shuffle_Fisher_Yates(candidates);
    const std::vector<int> evolutions = attacks->Get_WaitEvolveIDs();
    skillGetCount = RollCount(candidates.size() + evolutions.size());
    for (const auto& card : array_skillContents) card->NotActivate();

    int dealt = 0;
    // `Show` reads the present level, so a card has to be dealt before its skill is raised; the
    // other way round it would announce the level after.
    const auto deal = [&](int id) { array_skillContents.at(static_cast<size_t>(dealt++))->Show(id, false); };
    // Waiting evolutions are dealt first and use up the count before any ordinary level-up.
    for (const int id : evolutions) {
        if (dealt == skillGetCount) break;
        deal(id);
        attacks->SkillLevelUp(id);
        UI_Manager::Inst->UI_EvolveIconSet(id);
    }
    // The second half of a double level-up can land between two cards, and take a skill to its last level.
    const auto canStillRise = [&](int id) {
        return std::ranges::count(attacks->Get_EnhancableIDs(true), id) > 0 ||
               std::ranges::count(powers->Get_EnhancableIDs(true), id) > 0;
    };
    for (const int id : candidates) {
        if (dealt == skillGetCount) break;
        // A candidate that has reached its top in the meantime is passed over for the next one. If
        // the list runs out, fewer are dealt than were rolled.
        if (!canStillRise(id)) continue;
        deal(id);
        // The two kinds share one range of ids, and the first power-up id divides them.
        id < SO_PowerUp::kFirstIndex ? attacks->SkillLevelUp(id) : powers->PowerLevelUp_Ingame(id);
        UI_Manager::Inst->UI_LevelUpIconSet(id);
        co_await DelayUnscaled(kAfterEachSkillMs);
    }
    // The cure uses the first card, so the count is raised to 1 for the reveal to show it. After
    // three dealt skills the count is simply 3.
    getHpCureItem30 = dealt == 0;
    skillGetCount = std::max(dealt, 1);
    if (getHpCureItem30) array_skillContents.at(0)->Initialize_GetCureItem();

    // The cards keep their contents while hidden; the reveal just switches them on.
    for (const auto& card : array_skillContents) card->GetNode().SetActive(false);
    co_return skillGetCount;
}

Task<> UI_TresureGetSkills::UI_Activate(bool) {
    // Clears the buttons left from an earlier chest, so OK cannot be pressed before the cards are
    // out.
    Hide();
    GetNode().SetActive(true);
    SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::treasureResult);
    co_await DelayUnscaled(kBeforeCardsMs);
    for (int i = 0; i < skillGetCount; ++i) {
        array_skillContents.at(static_cast<size_t>(i))->GetNode().SetActive(true);
        SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::treasureSkillGet);
        co_await DelayUnscaled(kBetweenCardsMs);
    }
    co_await DelayUnscaled(kBeforeOkMs);
    mButton_treasureCheck->SetActive(true);
}

void UI_TresureGetSkills::Hide() {
    GetNode().SetActive(false);
    mButton_treasureCheck->SetActive(false);
    obj_oneMoreButton->SetActive(false);
}

void UI_TresureGetSkills::ButtonCallBack_CheckClick() {
    Hide();
    const bool cures = getHpCureItem30;  // a waiting chest rolls anew as soon as this one has closed
    UI_Manager::Inst->UI_TreasureUI_FinCall_Restart();
    if (cures) Player_Manager::Inst->mPlayer_HP->Cure_HPRate(kCureCardRate);
}

void UI_TresureGetSkills::ButtonCallBack_OneMoreTresure() {
    // Without an ad service the next chest opens straight away; otherwise it opens from the reward
    // callback.
    if (!AdManager::Inst) {
        OpenOneMore();
        return;
    }
    if (AnalyticsManager::Inst)
        AnalyticsManager::Inst->SendEvent_Revive_select_content(GameWatcher::Inst->AnalyticsParameters());
    AdManager::Inst->ShowRewardAd(this, [this] { OpenOneMore(); }, RewardAdType::OneMoreTreasure);
}

Task<> UI_TresureGetSkills::OpenOneMore() {
    Hide();
    // Closing the present chest credits its coins, which has to happen before the next chest rolls
    // its own.
    UI_Manager::Inst->mUI_TreasureOpenMod->NotActivate();
    co_await DelayUnscaled(kBeforeOneMoreMs);
    UI_Manager::Inst->UI_TreasureOpen_activate(true);
}

}  // namespace duskrun
