/*
 * Shows one goal and its claim state. FurnishGoalRow has to run first, as it creates the nodes and
 * sets the references that ShowGoal and ShowClaim write through. A press on the claim button ends
 * in the derived class's OnClickCallBack_Get.
 */
#include "ui/widgets/ui_goal_row.h"

#include "ui/theme/theme.h"

namespace duskrun {

void UI_GoalRow::ShowGoal(int reward, std::string description, int now, int required) {
    tmp_itemCount->SetText(std::to_string(reward));
    tmp_missionDetail->SetText(std::move(description));
    tmp_missionStateCount->SetText(fmt::format("{0} / {1}", now, required));
    // A goal that requires nothing counts as full, which also avoids dividing by 0. 12 of 10 fills
    // the bar to 1, while the text still reads 12 / 10.
    image_missionGauge->fillAmount = required > 0 ? Clamp01(static_cast<float>(now) / static_cast<float>(required)) : 1;
}

void UI_GoalRow::ShowClaim(bool isReady, bool isClaimed) {
    button_get->GetNode().SetActive(isReady);
    obejct_check->SetActive(isClaimed);
}

void FurnishGoalRow(UI_GoalRow& row, std::string_view rewardIcon) {
    using namespace theme;
    Node& node = row.GetNode();
    RectTransform::Of(node).Size(900, 184);
    AddPanel(node, "Card", PanelKind::Card).Stretch();
    const auto well = AddPanel(node, "Reward", PanelKind::Sunken).Anchor(Anchor::Left).At(20, 4).Size(132);
    AddIcon(well, "Icon", rewardIcon, 88).At(0, 14);
    row.tmp_itemCount = AddText(well, "Amount", "", kNumber).Anchor(Anchor::Bottom).At(0, 4).Size(130, 48);
    // The left margin clears the reward well, which ends at 20 + 132 = 152, and the right one the
    // claim button, which takes 20 + 196 = 216.
    row.tmp_missionDetail = AddText(node, "Detail", "", kBody.Sized(34).Left()).Stretch({172, 16, 226, 80});
    const auto gauge = AddGauge(node, "Progress").Anchor(Anchor::Bottom).At(0, 30).StretchX(170, 230);
    row.image_missionGauge = gauge->fill;
    row.tmp_missionStateCount = gauge->label;

    const auto claim = AddButton(node, "Claim", Accent::Main, {.term = "goal_claim"})
                           .Anchor(Anchor::Right)
                           .At(-20, 2)
                           .Size(196, 112)
                           .Hidden();
    claim->caption->textSize = 38;
    claim->onClick.Bind(row, &UI_GoalRow::OnClickCallBack_Get);
    row.button_get = claim;
    // Added after the rest, so it lies over the row; the check mark is its child and shows with
    // it.
    row.obejct_check = AddImage(node, "Claimed", "ui/panel_flat", kOutline.WithAlpha(0.5f)).Stretch().Hidden();
    AddIcon(*row.obejct_check, "Check", "icons/ui/check", 110).Anchor(Anchor::Right).At(-62, 2);
}

// Adds a full share for each threshold reached and a part for the next. For thresholds 10, 30, 60
// and value 20 that is 1/3 + 1/3 * 10 / 20 = 0.5. No thresholds give 0.
float SharedGaugeRate(std::span<const int> thresholds, int value) {
    int previous = 0;
    float filled = 0;
    for (const int threshold : thresholds) {
        const float share = 1.0f / static_cast<float>(thresholds.size());
        // A value equal to a threshold has reached it.
        if (value < threshold)
            return filled + share * static_cast<float>(value - previous) / static_cast<float>(threshold - previous);
        previous = threshold;
        filled += share;
    }
    return filled;
}

}  // namespace duskrun
