/*
 * Runs the footer's tabs and the back button that can take their place. FooterButtonOnCallBack
 * animates the tabs for the chosen menu and then has UIOutGameManager change to it. The animation
 * tweens each tab's flexibleWidth, and OnLateUpdate turns these widths into anchors, so the tabs
 * always fill the bar together.
 */
#include "ui/outgame/ui_footer_manager.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "ui/theme/theme.h"

namespace duskrun {

void UI_FooterManager::Initialize() {
    for (const auto& tab : UI_FooterButtons) tab->Initialize(*this);
}

void UI_FooterManager::FooterButtonOnCallBack(MenuType type) {
    for (const auto& tab : UI_FooterButtons) tab->ButtonAnimation(type);
    UIOutGameManager::Inst->MainMenuChange(type);
}

void UI_FooterManager::ShowOnlyBackButton(std::function<void()> callback) {
    SelectMenuView->SetActive(false);
    BackButtonView->SetActive(true);
    // The callback is optional, as the listener added below brings the tabs back either way.
    if (callback) backButton->onClick.Add(std::move(callback));
    backButton->onClick.Add(this, &UI_FooterManager::HideOnlyBackButton);
}

void UI_FooterManager::HideOnlyBackButton() {
    SelectMenuView->SetActive(true);
    BackButtonView->SetActive(false);
    // Without this, the callback would run again the next time the back button is shown. It also
    // drops listeners that other code added to the button.
    backButton->onClick.RemoveAll();
}

void UI_FooterManager::OnLateUpdate() {
    float total = 0;
    for (const auto& tab : UI_FooterButtons) total += tab->flexibleWidth;
    float left = 0;
    for (const auto& tab : UI_FooterButtons) {
        // Widths of 2, 1, 1 and 1 add up to 5 and give shares of 0.4, 0.2, 0.2 and 0.2.
        const float right = left + tab->flexibleWidth / total;
        // A tab lies in a slot, which its lock may hide or show.
        RectTransform::Of(*tab->GetNode().Parent()).Anchors({left, 0}, {right, 1});
        left = right;
    }
}

void UI_footerButton::Initialize(UI_FooterManager& footer) {
    manager = footer;
    flexibleWidth = 1;
    Event<>& click = GetNode().GetComponent<QXButton>()->onClick;
    // Clearing first keeps a repeated Initialize from handling one press twice.
    click.RemoveAll();
    click.Add(this, &UI_footerButton::ButtonOnClickCallBack);
    // Home starts out selected; this only animates the tab and does not call MainMenuChange.
    if (_type == MenuType::home) ButtonAnimation(MenuType::home);
}

void UI_footerButton::ButtonAnimation(MenuType type) {
    const bool isSelected = type == _type;
    // A tab that was not selected and still is not has nothing to undo, so it starts no tweens.
    if (!isSelected && !isActivate) return;
    isActivate = isSelected;
    const float seconds = manager->durationTime;
    image_seelctColorChange->color = isSelected ? manager->color_selected : manager->color_normal;
    TweenScale(*trans_iconObject, isSelected ? manager->changeScale : 1, seconds);
    TweenLocalY(*trans_iconObject, isSelected ? manager->move_y : 0, seconds);
    TweenFade(*nameText, isSelected ? 1 : 0, seconds);
    TweenField(*this, flexibleWidth, isSelected ? manager->selectedWidth : 1, seconds);
}

}  // namespace duskrun
