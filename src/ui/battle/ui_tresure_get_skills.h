#pragma once

#include "engine/task/task.h"
#include "ui/battle/ui_skill_card.h"

namespace duskrun {

/// Rolls the one, three or five skills of a chest, gives them to the hero, and later shows them as cards.
class UI_TresureGetSkills : public Component {
public:
    std::vector<Ref<UI_LevelUp_SkillContent>> array_skillContents;
    Ref<Node> mButton_treasureCheck;
    /// The offer of one more chest for an ad. Nothing shows it.
    Ref<Node> obj_oneMoreButton;
    /// The chances in percent of one and of three skills; the rest gives five.
    int rate_s = 30;
    int rate_m = 65;

    int skillGetCount = 0;
    /// There was nothing left to raise, so the chest cures instead.
    bool getHpCureItem30 = false;

    /// Answers `skillGetCount`.
    Task<int> TresureGetSkill_select();
    Task<> UI_Activate(bool isOneMoreTresure);
    void ButtonCallBack_CheckClick();
    void ButtonCallBack_OneMoreTresure();

private:
    int RollCount(size_t available) const;
    void Hide();
    Task<> OpenOneMore();
};

}  // namespace duskrun
