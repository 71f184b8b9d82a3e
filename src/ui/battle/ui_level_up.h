#pragma once

#include "engine/task/task.h"
#include "ui/battle/ui_skill_card.h"

namespace duskrun {

class QXButton;

/// The card choice of a level-up. Evolutions come first, then skills at random; with nothing left to raise, the cure.
/// Whoever opens it stops time, and the hub lets time run again.
class UI_LevelUp : public Component {
public:
    std::vector<Ref<UI_LevelUp_SkillContent>> array_skillContents;
    /// Its parent is what is shown and hidden.
    Ref<QXButton> button_reSelect;
    /// Up to this level of the hero only attacks are offered.
    int levelLine_attackSkillOnly = 3;
    int skillSelectableCount = 3;
    /// The picks that a level-up gives, and those offered so far in this one.
    int skillGetCount = 1;
    int skillGetCount_now = 0;
    bool skillDoubleLevelUp = false;

    /// Opens with fresh cards, or closes. A choice that is not counted is the last of its level-up.
    void UI_LevelUpActivate(bool isActivate, bool isCounterCheck, bool isFirstCall);
    Task<> SkillReSelectCall();

    void Set_SkillGetCount(int count) { skillGetCount = count; }
    void Set_SkillDoubleLevelUp(bool isDoubleLevelup) { skillDoubleLevelUp = isDoubleLevelup; }
    void Set_SkillSelectableCount(int count) { skillSelectableCount = count; }
    /// Also during the moment between a reroll's two sets of cards.
    bool IsOpen() const { return GetNode().IsActive() || rerolling_; }

private:
    void DealCards();

    bool rerolling_ = false;
};

}  // namespace duskrun
