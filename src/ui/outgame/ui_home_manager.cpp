/*
 * Runs the home menu: draws its buttons and the panel of the selected stage, opens the screens
 * reached from it, and starts a run. UI_HomeManager hands itself to its parts, and presses on the
 * stage panel and the side buttons come back through that reference. Stage selection and stage
 * rewards hide the menu's node when they open, while settings and missions leave it active. A run
 * leaves through UIOutGameManager::SceneChange.
 */
#include "ui/outgame/ui_home_manager.h"

#include "data/data_base.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "framework/ui/button/button.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/scene_names.h"
#include "ui/economy/shop/ui_purchase_stamina.h"
#include "ui/outgame/event/ui_start_dash_mission.h"
#include "ui/outgame/mission/ui_mission.h"
#include "ui/outgame/stage_texts.h"
#include "ui/outgame/ui_setting.h"
#include "ui/outgame/ui_stage_reward.h"
#include "ui/outgame/ui_stage_select.h"

namespace duskrun {

void HomeButtonBase::InitShow(UI_HomeManager& manager) {
    // The parent is set before Initialize, so an override can already use it.
    parent = manager;
    Initialize();
}

void UI_HomeManager::Initialize() {
    Refresh();
    mUI_Home_CntMgr->Initialize(this);
}

void UI_HomeManager::Refresh() {
    for (const auto& button : homeButtons) {
        // An inactive button is skipped and keeps its old contents, so one that is activated later
        // needs another Refresh.
        if (button->IsActiveAndEnabled()) button->InitShow(*this);
    }
}

void UI_HomeManager::StageSelectUI_Activate() {
    GetNode().SetActive(false);
    mUI_StageSelect->InitializeActivate(*this);
}

// Brings the menu back and redraws only the stage panel; the home buttons keep what they showed.
void UI_HomeManager::SelectedStageChange() {
    GetNode().SetActive(true);
    mUI_Home_CntMgr->Initialize(this);
}

void UI_HomeManager::OnClickCallBack_StageReward() {
    GetNode().SetActive(false);
    mUI_StageReward->Initialize_Activate(*this);
}

void UI_HomeManager::OnClickCallBack_Setting() { mUI_Setting->InitializeActiate(*this); }

void UI_HomeManager::LeftButton_MissionUIActivateCall() { mUI_Mission->InitializeActivate(*this); }

void UI_Home_SideButtonManager::Initialize(UI_HomeManager& parent) {
    uiHomeManager = parent;
    // Clearing first keeps a repeated Initialize from adding the handler twice, which would make
    // one press call it twice. It also drops handlers added elsewhere, so add others after this
    // call.
    button_mission->onClick.RemoveAll();
    button_mission->onClick.Add(this, &UI_Home_SideButtonManager::OnClickCallBack_MissionButton);
    button_7DayMissionObj->SetActive(true);
}

void UI_Home_SideButtonManager::OnClickCallBack_MissionButton() { uiHomeManager->LeftButton_MissionUIActivateCall(); }

void UI_Home_SideButtonManager::Push7DayMission() { uiHomeManager->mUI_7DayStartDash->Show(); }

void UI_HomeButtonBackGroundDark::Refresh() {
    // With an empty list any_of gives false, and the backdrop stays hidden.
    enableTarget->SetActive(
        std::ranges::any_of(buttons, [](const Ref<Node>& button) { return button->IsActiveSelf(); }));
}

void UI_Home_CenterStageInfoMgr::Initialize(UI_HomeManager* home) {
    if (!parent && home) parent = *home;
    const int stage = SaveLoader::Inst->Player().selectedStageNum;
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    nameText->SetText(StageName(stage));
    // A stage without an icon entry leaves the previous picture in place.
    if (const StageIconSetting* icon = stages.Get_StageIconData(stage)) stageImage->sprite = icon->sprite_stageIcon;
    const auto record = SaveLoader::Inst->Get_stageData(stage);
    const InGameMissionData* mission =
        DataBase::Inst->mSO_InGameMissionData.GetInGameMissionData(stage, record->bestFloorNum);
    // In English in every language.
    bestText->SetText(mission ? fmt::format("Best: {}F - {}/{}", record->bestFloorNum, record->bestMissionProgress,
                                            mission->requireCount)
                              : fmt::format("Best: {}F", record->bestFloorNum));
    GetNode().SetActive(true);
}

void UI_Home_CenterStageInfoMgr::ClickCallBack_StageSelect() { parent->StageSelectUI_Activate(); }

std::string UI_Home_CenterStageInfoMgr::bestTime() const {
    return Localization::Translate("001_UI/DailySale/LongestSurvived");
}

void HomeGameStartButton::Initialize() {
    requireStaminaText->SetText(std::to_string(requireStaminaVal));
    // Having exactly the price is enough, here as in StartRun: with a price of 5, a stamina of 4
    // shows red and 5 shows white.
    requireStaminaText->color =
        SaveLoader::Inst->Get_StaminaData() < requireStaminaVal ? Color{1, 0, 0, 1} : Color::White();
    isSceneChanging = false;
}

Task<> HomeGameStartButton::StartRun() {
    if (isSceneChanging) co_return;
    SaveLoader& save = *SaveLoader::Inst;
    if (save.Get_StaminaData() < requireStaminaVal) {
        UI_PurchaseStamina::Inst->InitShow();
        Log("スタミナが足りない! Todo:スタミナ回復ポップアップを表示");
        co_return;
    }
    // Raised before the first wait, so a second press during the saves returns early and doesn't
    // pay again. The refusal above leaves it down, so the player can press again after getting
    // stamina.
    isSceneChanging = true;
    co_await save.Save_SelectedChallengeLevel(0, false);
    SaveMission::SaveMissionCountUp_MainChapterPlay();
    save.SaveAchieve_MainStagePlayCount();
    save.CheckPointAnalytics(CheckpointEnum::first_battle_start);
    // The payment is a negative change, and it is awaited so that the scene change begins only
    // after it has finished.
    co_await save.Save_StaminaChange(-requireStaminaVal, true);
    save.Save_GamePlayTotalCount();
    co_await UIOutGameManager::Inst->SceneChange(kBattleScene);
}

void HomeChapterChestButton::Initialize() {
    // A null result means no reward is ready, and the badge is hidden.
    notificationIcon->SetActive(SaveLoader::Inst->Get_StageRewardGetData_Level0Ready() != nullptr);
}

}  // namespace duskrun
