#pragma once

#include <string>

#include "ui/outgame/home_button_base.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

class Image;
class QXButton;
class Text;
class UI_GetItems;
class UI_Home_CenterStageInfoMgr;
class UI_Mission;
class UI_Setting;
class UI_StageReward;
class UI_StageSelect;
class UI_StartDashMission;

/// The menu behind the home tab: the selected stage, with the home buttons around it.
class UI_HomeManager : public UIFooterChangeManagerBase {
public:
    Ref<UI_Home_CenterStageInfoMgr> mUI_Home_CntMgr;
    Ref<UI_StageSelect> mUI_StageSelect;
    Ref<UI_StageReward> mUI_StageReward;
    Ref<UI_Setting> mUI_Setting;
    Ref<UI_GetItems> mUI_GetItems;
    Ref<UI_Mission> mUI_Mission;
    Ref<UI_StartDashMission> mUI_7DayStartDash;
    /// Read by nothing.
    std::string loadSceneName;
    std::vector<Ref<HomeButtonBase>> homeButtons;

    void Initialize() override;
    /// Redraws the home buttons that are in sight.
    void Refresh();
    void StageSelectUI_Activate();
    void SelectedStageChange();
    void OnClickCallBack_StageReward();
    void OnClickCallBack_Setting();
    void LeftButton_MissionUIActivateCall();
    /// Shows the menu exactly when it is the one named, without redrawing it.
    void ActivateCheck(MenuType type) { GetNode().SetActive(type == menuType); }
    void GetMissionReward_UIMod() {}
};

/// The small buttons at the side of the home menu. They stay after the home buttons of the same screens are gone.
class UI_Home_SideButtonManager : public Component {
public:
    Ref<UI_HomeManager> uiHomeManager;
    Ref<QXButton> button_mission;
    Ref<Node> button_7DayMissionObj;

    void Initialize(UI_HomeManager& parent);
    void OnClickCallBack_MissionButton();
    void Push7DayMission();
};

/// A dark backdrop behind a group of buttons, shown while any of them is.
class UI_HomeButtonBackGroundDark : public Component {
public:
    std::vector<Ref<Node>> buttons;
    Ref<Node> enableTarget;

    void Refresh();

private:
    void OnUpdate() override { Refresh(); }
};

/// Holds a log view; nothing reads it.
class UIState : public Component {
public:
    Ref<Text> logText;
};

/// The selected stage's name and picture, and the player's best result on it.
class UI_Home_CenterStageInfoMgr : public Component {
public:
    Ref<Text> nameText, bestText;
    Ref<Image> stageImage;
    /// Kept from the first call that gives one.
    Ref<UI_HomeManager> parent;
    /// Its name, and the description, which the panel does not show.
    static constexpr std::string_view baseKey_stageName = "500_Stage/StageName/",
                                      baseKey_stageInfo = "500_Stage/StageName/info/";

    void Initialize(UI_HomeManager* home = nullptr);
    void ClickCallBack_StageSelect();
    /// "Longest survived", in the player's language. Nothing on the panel shows it yet.
    std::string bestTime() const;
};

/// Pays the stamina and starts a run of the selected stage.
class HomeGameStartButton : public HomeButtonBase {
public:
    Ref<Text> requireStaminaText;
    int requireStaminaVal = 5;

    void Initialize() override;
    void PushButton() override { StartRun(); }

private:
    Task<> StartRun();

    bool isSceneChanging = false;
};

/// Home buttons that have nothing to do yet.
class DailyMissionButton : public HomeButtonBase {
public:
    void Initialize() override {}
    void PushButton() override {}
};

class FundButton : public HomeButtonBase {
public:
    void Initialize() override {}
    void PushButton() override {}
};

class HomeDailyBonusButton : public HomeButtonBase {
public:
    void Initialize() override {}
    void PushButton() override {}
};

/// Wears a badge while a chapter chest waits to be opened.
class HomeChapterChestButton : public HomeButtonBase {
public:
    Ref<Node> notificationIcon;

    void Initialize() override;
    /// The entry opens the screen through the home menu's `OnClickCallBack_StageReward`.
    void PushButton() override {}
};

}  // namespace duskrun
