#pragma once

#include <span>
#include <string>
#include "ui/theme/placed.h"

namespace duskrun {

class Image;
class QXButton;
class Text;

/// A line of a list of goals: what it pays, what it asks, how far along it is, and its claim button.
class UI_GoalRow : public Component {
public:
    Ref<Text> tmp_itemCount, tmp_missionDetail, tmp_missionStateCount;
    Ref<Image> image_missionGauge;
    Ref<QXButton> button_get;
    Ref<Node> obejct_check;

    virtual void OnClickCallBack_Get() = 0;

protected:
    void ShowGoal(int reward, std::string description, int now, int required);
    void ShowClaim(bool isReady, bool isClaimed);
};

/// Gives the row its look, with the claim button and the claimed mark hidden.
void FurnishGoalRow(UI_GoalRow& row, std::string_view rewardIcon);

/// How full a gauge is on which each of the rising thresholds has an equal share.
float SharedGaugeRate(std::span<const int> thresholds, int value);

}  // namespace duskrun
