#pragma once

#include "ui/outgame/home_button_base.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

class Image;
class Text;
class UI_Home_CenterStageInfoMgr;
class UI_Setting;
class UI_StageReward;
class UI_StageSelect;

/// The menu behind the home tab: the selected stage, with the home buttons around it.
class UI_HomeManager : public UIFooterChangeManagerBase {
public:
    Ref<UI_Home_CenterStageInfoMgr> mUI_Home_CntMgr;
    Ref<UI_StageSelect> mUI_StageSelect;
    Ref<UI_StageReward> mUI_StageReward;
    Ref<UI_Setting> mUI_Setting;
    std::vector<Ref<HomeButtonBase>> homeButtons;

    void Initialize() override;
    /// Redraws the home buttons that are in sight.
    void Refresh();
    void StageSelectUI_Activate();
    void SelectedStageChange();
    void OnClickCallBack_StageReward();
    void OnClickCallBack_Setting();
};

/// The selected stage's name and picture, and the player's best result on it.
class UI_Home_CenterStageInfoMgr : public Component {
public:
    Ref<Text> nameText, bestText;
    Ref<Image> stageImage;

    void Initialize();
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

/// Wears a badge while a chapter chest waits to be opened.
class HomeChapterChestButton : public HomeButtonBase {
public:
    Ref<Node> notificationIcon;

    void Initialize() override;
    void PushButton() override { parent->OnClickCallBack_StageReward(); }
};

}  // namespace duskrun
