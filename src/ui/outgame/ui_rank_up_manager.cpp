/*
 * Queues the rank-up celebration and plays it when the screen is free. The save loader's event
 * starts Show, which waits and then raises a flag; OnUpdate plays the clip once the items popup is
 * gone.
 */
#include "ui/outgame/ui_rank_up_manager.h"

#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "engine/task/wait.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "services/sound/sound_cont.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_header_manager.h"
#include "ui/outgame/unlock_manager.h"

namespace duskrun {

namespace {

constexpr int kFramesBeforeShowing = 100;

}  // namespace

void UI_RankUpManager::OnSingletonAwake() {
    SaveLoader::Inst->rankedUp.Add(this, [this](int oldRank) { Show(oldRank); });
}

Task<> UI_RankUpManager::Show(int oldRank) {
    co_await DelayFrames(kFramesBeforeShowing);
    nowRank = oldRank;
    rankText->SetText(std::to_string(nowRank));
    showReady = true;
}

void UI_RankUpManager::OnUpdate() {
    if (!showReady || UI_GetItems::Inst->GetIsShow()) return;
    showReady = false;
    anim->Play("RankUpAnim");
}

// Moves the text from the old rank to the next: after Show(4) it reads 4, and from here on 5.
void UI_RankUpManager::RefreshText() { rankText->SetText(std::to_string(nowRank + 1)); }

void UI_RankUpManager::PlayRankUpSE() {
    SoundCont::Inst->PlaySE(DataBase::Inst->mSO_SoundData.outGameSoundListSo.se_ui_rankup);
}

void UI_RankUpManager::PushClose() {
    enableObj->SetActive(false);
    UI_HeaderManager::Inst->Initialize();
    // The new rank may meet an unlock rule, so closing looks for one.
    UnlockManager::Inst->UnlockCheck();
    anim->Stop();
}

}  // namespace duskrun
