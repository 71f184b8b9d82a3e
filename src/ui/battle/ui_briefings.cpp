/*
 * Shows a briefing before play and lets the run go on when the player presses start. The two info
 * panels fill in their texts and then call Open, which grows the panel and enables the button. The
 * start button's callback closes the panel and resumes time through UI_Manager.
 */
#include "ui/battle/ui_briefings.h"

#include "battle/run/daily_challenge_manager.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {

Task<> Briefing::Open() {
    trans_scaleIn->SetLocalScale(initialScale);
    obejct_button->SetActive(false);
    GetNode().SetActive(true);
    // Runs on unscaled time because the game may be standing still behind the panel.
    co_await TweenScale(*trans_scaleIn, 1, duration_feedInOut).SetEase(Ease::OutBack).Unscaled();
    // Set only once the panel has fully grown, so a press during the animation does nothing.
    isActivate = true;
    obejct_button->SetActive(true);
}

void Briefing::ButtonCallBack_GameStart() {
    // Reads and clears the flag in one step, so a second press can't resume time twice.
    if (!std::exchange(isActivate, false)) return;
    obejct_button->SetActive(false);
    TweenScale(*trans_scaleIn, 0, duration_feedInOut).SetEase(Ease::InBack).Unscaled().OnComplete([this] {
        GetNode().SetActive(false);
    });
    // Time resumes at once, while the panel is still shrinking.
    UI_Manager::Inst->ResumeTime();
}

void UI_ChallengeLevelElement::Initialize(bool isActivate, const std::string& key_title,
                                          const std::string& key_detail) {
    GetNode().SetActive(isActivate);
    tmp_title->SetText(fmt::format("<color=#ADFF33>{}</color> : {}", Localization::Translate(key_title),
                                   Localization::Translate(key_detail)));
}

void UI_ChallengeLevelInfo::Initialize_Activate(bool, const ChallengeLevelData& data) {
    const std::pair<std::string, bool> modifiers[] = {
        {"SpeedUp", data.speedUpRate > 0}, {"DropDown", data.dropDownRate > 0}, {"AttackUp", data.attackUpRate > 0},
        {"Darkness", data.darkness > 0},   {"DoubleBoss", data.doubleBoss > 0},
    };
    // Every row is hidden first, so those left over from the modifiers stay out of sight.
    for (const auto& row : ui_levelElements) row->Initialize(false, "", "");
    // The counter moves only for modifiers that apply, which leaves no gaps: with just DropDown
    // and Darkness, they take rows 0 and 1. The panel needs a row for each modifier that can apply
    // together, up to five.
    for (size_t counter = 0; const auto& [name, applies] : modifiers) {
        if (!applies) continue;
        ui_levelElements.at(counter++)->Initialize(true, "510_ChallengeStageInfo/ChallengeStage/Title/" + name,
                                                   "510_ChallengeStageInfo/ChallengeStage/Info/" + name);
    }
    Open();
}

void UI_DailyChallengeInfo::Initialize_Activate(bool, const DailyChallengeManager& manager) {
    // A save may name a modifier that the table no longer has.
    const auto show = [](Text& text, std::string_view path, const DailyChallengeData* modifier) {
        text.GetNode().SetActive(modifier != nullptr);
        // The index is padded to two digits, so buff 7 looks up a term ending in Title/Buff/07.
        if (modifier)
            text.SetTerm(fmt::format("520_DailyChallengeInfo/DailyChallenge/{}/{:02}", path, modifier->index));
    };
    show(*tmp_buffTitle, "Title/Buff", manager.data_buff);
    show(*tmp_buffInfo, "Description/Buff", manager.data_buff);
    show(*tmp_debuffTitle, "Title/Debuff", manager.data_debuff);
    show(*tmp_debuffInfo, "Description/Debuff", manager.data_debuff);
    Open();
}

}  // namespace duskrun
