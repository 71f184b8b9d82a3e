#pragma once

#include "ui/outgame/home_button_base.h"

namespace duskrun {

class UI_ChargeReward;
class UI_DailySale;
class UI_MonthlyPass;

/// Opens the passes.
class PremiumPassButton : public HomeButtonBase {
public:
    Ref<UI_MonthlyPass> uiMonthlyPass;

    void Initialize() override {}
    void PushButton() override;
};

/// Opens the daily sale. It wears a badge until the day's free shelf is taken.
class DailySaleButton : public HomeButtonBase {
public:
    Ref<UI_DailySale> dailySale;
    Ref<Node> notificationIcon;

    void Initialize() override;
    void PushButton() override;
};

/// Opens the first-purchase reward, and is gone for good once that is claimed.
class ChargeRewardButton : public HomeButtonBase {
public:
    Ref<UI_ChargeReward> ui_ChargeReward;

    static bool IsShow();
    void Initialize() override;
    void PushButton() override;
};

}  // namespace duskrun
