/*
 * Waits for the save to load, then opens the panel if stage playing data exists. Resume loads the
 * in-game scene; cancel deletes the data and shrinks the panel away.
 */
#include "ui/outgame/ui_playing_data_checker.h"

#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"
#include "persistence/save_loader.h"

namespace duskrun {

Task<> UI_PlayingDataChecker::Check() {
    co_await WaitUntil([] { return SaveLoader::Inst->playerSaveData_Loaded != nullptr; });
    if (!SaveLoader::Inst->Get_StagePlayingData()) co_return;
    isClicked = false;
    obj_all->SetActive(true);
    trans_mainUI->SetLocalScale(Vec2(scale_initial));
    TweenScale(*trans_mainUI, 1, duration_anim);
}

void UI_PlayingDataChecker::OnClickCallback_Resume() {
    // Both buttons share this flag, so only the first click counts, even while the cancelled panel
    // is still shrinking.
    if (std::exchange(isClicked, true)) return;
    World::Current().LoadScene(ingameSceneName);
}

void UI_PlayingDataChecker::OnClickCallBack_Cancel() {
    if (std::exchange(isClicked, true)) return;
    SaveLoader::Inst->Delete_StagePlayingData();
    TweenScale(*trans_mainUI, scale_initial, duration_anim).OnComplete([this] { obj_all->SetActive(false); });
}

}  // namespace duskrun
