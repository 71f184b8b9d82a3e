#pragma once

#include "engine/task/task.h"
#include "ui/outgame/home_button_base.h"

namespace duskrun {

class QXButton;
class Text;

/// The page of the extra stage that may be played twice a day, for no stamina.
class UI_DailyEvent : public Component {
public:
    static constexpr int GOLD_RUSH_STAGE_NUMBER = 101;

    Ref<QXButton> startButton;
    Ref<Text> palyCountRemaining, timeRemainingText;

    Task<> OnClickStartButton();
    /// Brings back the menu that the page covered. The footer keeps its back button until that is pressed.
    void OnClickBackButton();

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool isStarting_ = false;
};

/// Puts the daily event's page in place of the menus, until the footer's back button is pressed.
class HomeDailyEventButton : public HomeButtonBase {
public:
    Ref<Node> dailyEventView;

    void Initialize() override {}
    void PushButton() override;
    void OnClickBackButton();
};

}  // namespace duskrun
