#include "ui/outgame/ui_home_manager.h"

#include "data/data_base.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/scene_names.h"
#include "ui/economy/shop/ui_purchase_stamina.h"
#include "ui/outgame/stage_texts.h"
#include "ui/outgame/ui_setting.h"
#include "ui/outgame/ui_stage_reward.h"
#include "ui/outgame/ui_stage_select.h"

namespace duskrun {

void HomeButtonBase::InitShow(UI_HomeManager& manager) {
    parent = manager;
    Initialize();
}

void UI_HomeManager::Initialize() {
    Refresh();
    mUI_Home_CntMgr->Initialize();
}

void UI_HomeManager::Refresh() {
    for (const auto& button : homeButtons) {
        if (button->IsActiveAndEnabled()) button->InitShow(*this);
    }
}

void UI_HomeManager::StageSelectUI_Activate() {
    GetNode().SetActive(false);
    mUI_StageSelect->InitializeActivate(*this);
}

void UI_HomeManager::SelectedStageChange() {
    GetNode().SetActive(true);
    mUI_Home_CntMgr->Initialize();
}

void UI_HomeManager::OnClickCallBack_StageReward() {
    GetNode().SetActive(false);
    mUI_StageReward->Initialize_Activate(*this);
}

void UI_HomeManager::OnClickCallBack_Setting() { mUI_Setting->InitializeActiate(*this); }

void UI_Home_CenterStageInfoMgr::Initialize() {
    const int stage = SaveLoader::Inst->Player().selectedStageNum;
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    nameText->SetText(StageName(stage));
    if (const StageIconSetting* icon = stages.Get_StageIconData(stage)) stageImage->sprite = icon->sprite_stageIcon;
    const auto record = SaveLoader::Inst->Get_stageData(stage);
    const InGameMissionData* mission =
        DataBase::Inst->mSO_InGameMissionData.GetInGameMissionData(stage, record->bestFloorNum);
    const std::string& best = Localization::Translate("battle_best");
    bestText->SetText(mission ? fmt::format("{}: {}F - {}/{}", best, record->bestFloorNum, record->bestMissionProgress,
                                            mission->requireCount)
                              : fmt::format("{}: {}F", best, record->bestFloorNum));
    GetNode().SetActive(true);
}

void HomeGameStartButton::Initialize() {
    requireStaminaText->SetText(std::to_string(requireStaminaVal));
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
    isSceneChanging = true;
    co_await save.Save_SelectedChallengeLevel(0, false);
    SaveMission::SaveMissionCountUp_MainChapterPlay();
    save.SaveAchieve_MainStagePlayCount();
    save.CheckPointAnalytics(CheckpointEnum::first_battle_start);
    co_await save.Save_StaminaChange(-requireStaminaVal, true);
    save.Save_GamePlayTotalCount();
    co_await UIOutGameManager::Inst->SceneChange(kBattleScene);
}

void HomeChapterChestButton::Initialize() {
    notificationIcon->SetActive(SaveLoader::Inst->Get_StageRewardGetData_Level0Ready() != nullptr);
}

}  // namespace duskrun
