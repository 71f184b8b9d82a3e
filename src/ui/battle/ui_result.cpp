/*
 * Plays the screen that ends a run as a task on unscaled time, so it goes on while the game's time
 * stands still. ResultUI_Activate hides everything, lets the subclass write its figures, fades in,
 * shows the parts and the rewards in turn, and only then shows the OK button and accepts a press.
 * The subclasses differ in the figures they write.
 */
#include "ui/battle/ui_result.h"

#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "data/data_base.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "persistence/save_loader.h"
#include "ui/battle/ui_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

constexpr int kBeforePartsMs = 1000;
constexpr int kBetweenCellsMs = 100;
constexpr int kPausesBeforeOk = 4;

std::string FloorProgress(int floor, int progress) {
    const auto* mission =
        DataBase::Inst->mSO_InGameMissionData.GetInGameMissionData(GameWatcher::Inst->stageNumber, floor);
    // A floor without a mission shows a required count of 0, so floor 3 with a progress of 12
    // reads "3F - 12/0".
    return fmt::format("{0}F - {1}/{2}", floor, progress, mission ? mission->requireCount : 0);
}

}  // namespace

Task<> RunResult::ResultUI_Activate() {
    isReturnReady = false;
    object_parent->SetActive(false);
    for (const auto& part : parts) part->SetActive(false);
    for (const auto& cell : list_getItemUIElements) cell->GetNode().SetActive(false);
    obj_restultOK->SetActive(false);
    CG_thisAll->alpha = 0;
    tmp_chapter->SetTerm(fmt::format("500_Stage/StageName/{:03}", GameWatcher::Inst->stageNumber));
    FillTexts();

    GetNode().SetActive(true);
    // The fade is not awaited. Its default 250 ms run inside the 1000 ms pause that follows.
    TweenFade(*CG_thisAll, 1, duration_feedIn / 1000).Unscaled();
    co_await DelayUnscaled(kBeforePartsMs);
    object_parent->SetActive(true);
    for (const auto& part : parts) {
        part->SetActive(true);
        co_await DelayUnscaled(duration_obejctActivate);
    }
    co_await GetItemUI_Create();
    co_await DelayUnscaled(kPausesBeforeOk * duration_obejctActivate);
    obj_restultOK->SetActive(true);
    isReturnReady = true;
}

Task<> RunResult::GetItemUI_Create() {
    // Copies of both lists, so that a change to either during the pauses between cells cannot
    // shift the indices.
    const auto stacks = SaveLoader::Inst->Player().S_ItemDatas_ingamgeGet;
    const auto pieces = GameWatcher::Inst->list_GetEquipData;
    for (size_t i = 0; i < std::min(stacks.size() + pieces.size(), list_getItemUIElements.size()); ++i) {
        UI_ItemElement& cell = *list_getItemUIElements[i];
        cell.GetNode().SetActive(true);
        if (i < stacks.size()) {
            cell.Init(*stacks[i]);
        } else {
            // Works on a copy: the part is looked up by item id for display, and the run's own
            // record stays as it is.
            S_EquipItemData piece = *pieces[i - stacks.size()];
            piece.part = DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(piece.itemId)->part;
            cell.Init(piece);
        }
        co_await DelayUnscaled(kBetweenCellsMs);
    }
}

void RunResult::OnClickCallBack_ReturnHone() {
    // Clearing the flag in the same step lets only the first press through.
    if (std::exchange(isReturnReady, false)) UI_Manager::Inst->GameClearUI_ReturnHomeCall();
}

void UI_Result::FillTexts() { tmp_count->SetText(std::to_string(GameWatcher::Inst->killCount)); }

void UI_Result_failure::FillTexts() {
    const auto record = SaveLoader::Inst->Get_stageData(GameWatcher::Inst->stageNumber);
    tmp_floor->SetText(FloorProgress(GameWatcher::Inst->floorNumber, InGame_MissionManager::Inst->currentProgress));
    tmp_floorBest->SetText(FloorProgress(record->bestFloorNum, record->bestMissionProgress));
}

}  // namespace duskrun
