#pragma once

#include <functional>
#include <vector>
#include "engine/core/color.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

class Image;
class QXButton;
class Text;
class UI_footerButton;

/// The tab bar. A full-screen page swaps it for a single back button.
class UI_FooterManager : public SingletonComponent<UI_FooterManager> {
public:
    std::vector<Ref<UI_footerButton>> UI_FooterButtons;
    float selectedWidth = 2;
    float changeScale = 1.5f;
    float move_y = 35;
    float durationTime = 0.5f;
    Color color_normal, color_selected;
    Ref<Node> SelectMenuView, BackButtonView;
    Ref<QXButton> backButton;

    void Initialize();
    /// Goes to a menu as a press of its tab does.
    void FooterButtonOnCallBack(MenuType type);
    /// A press runs the callback, and then brings the tabs back.
    void ShowOnlyBackButton(std::function<void()> callback);
    void HideOnlyBackButton();

private:
    void OnSingletonAwake() override {}
    /// Shares the bar's width out among the tabs.
    void OnLateUpdate() override;
};

class UI_footerButton : public Component {
public:
    MenuType _type = MenuType::none;
    Ref<Image> image_seelctColorChange;
    Ref<Node> trans_iconObject;
    Ref<Text> nameText;
    /// The tab's share of the bar, against the others'.
    float flexibleWidth = 1;

    void Initialize(UI_FooterManager& footer);
    void ButtonOnClickCallBack() { manager->FooterButtonOnCallBack(_type); }
    /// Lights the tab if `type` is its own, and puts it out otherwise.
    void ButtonAnimation(MenuType type);

private:
    Ref<UI_FooterManager> manager;
    bool isActivate = false;
};

}  // namespace duskrun
