#pragma once

#include <vector>
#include "persistence/item_element_data.h"
#include "ui/outgame/home_button_base.h"

namespace duskrun {

class Graphic;
class Text;
struct PatrolReward;

/// The popup of the rewards that gather while the player is away, and of the quick patrol, which pays some hours of
/// them at once for stamina.
class UI_Patrol : public Component {
public:
    Ref<Text> tmp_patrolTime, tmp_rate_coin, tmp_rate_exp;
    Ref<Node> trans_getItemParent, quickPatrolButtonObj;
    Ref<Node> quickPatrolParent, trans_QuickgetItemParent;
    Ref<Text> tmp_quickRewardRestCount, tmp_quickRewardRequiredStamina;
    Ref<Graphic> quickRewardStaminaButtonImage;
    /// With whether there is anything to claim.
    Event<bool> redrawn;

    int duration_rewardUpMin = 1;
    int rewardMaxHour = 24;
    int rewardQuickhour = 5;
    int quickPatrolRequiredStamina = 15;
    int quickPatrolCount = 3;

    void InitializeActivate(UI_HomeManager& home);
    static bool IsMaxTime();
    /// Time that has not paid yet is dropped.
    void Push_GetReward();
    void Push_CloseButton();

    void Push_ShowQuickReward();
    void Push_GetQuickPatrolButton();
    void Push_QuickPatrolCloseButton();
    /// A day's quick patrols, with those of the passes.
    int GetQuickPatrolCount() const;

private:
    std::vector<ItemElementData> RewardsFor(int hours, int minutes) const;
    int QuickPatrolsLeft() const;

    Ref<UI_HomeManager> manager;
    const PatrolReward* mPatrolReward = nullptr;
    std::vector<ItemElementData> list_getItems, list_QuickGetItems;
};

/// Opens the patrol. It wears a badge once the rewards have stopped growing.
class HomePatrolButton : public HomeButtonBase {
public:
    Ref<UI_Patrol> patrol;
    Ref<Node> notificationIcon;

    void Initialize() override { notificationIcon->SetActive(UI_Patrol::IsMaxTime()); }
    void PushButton() override { patrol->InitializeActivate(*parent); }
};

}  // namespace duskrun
