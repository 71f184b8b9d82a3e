/*
 * Opens controls, then stages, one at a time as the player progresses. UnlockCheck redraws the
 * locks, tries each control in list order and then the stages, and stops at the first that opens.
 * Closing the popup runs it again, until nothing is left and the popup is hidden. What has opened
 * is kept as ids in the save.
 */
#include "ui/outgame/unlock_manager.h"

#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "persistence/save_loader.h"
#include "services/sound/sound_cont.h"
#include "ui/outgame/stage_texts.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/theme/theme.h"

namespace duskrun {

namespace {

// Stage ids are this plus the number, such as Stage3. ForgetMenus keeps every id that contains it,
// so a control's id must not.
constexpr const char* kStagePrefix = "Stage";
constexpr const char* kClip = "Unlock";

// The threshold is a template argument because isMet is a plain function pointer, which cannot
// carry a captured value.
template <int Stage>
bool HasCleared() {
    return SaveLoader::Inst->GetMaxStageClearData() >= Stage;
}

bool HasLastedSixMinutes() { return SaveLoader::Inst->Get_BestPlayTime() >= 360; }

void ForgetMenus() {
    std::erase_if(SaveLoader::Inst->Player().alreadyUnlockMenuIds,
                  [](const std::string& id) { return id.find(kStagePrefix) == std::string::npos; });
}

}  // namespace

// One piece of equipment is not enough; the second opens this.
const UnlockRule UI_UnlockEquip{"Equip", [] { return SaveLoader::Inst->Player().S_EquipItemDatas.size() > 1; }};
const UnlockRule UI_UnlockEvolve{"Evolve", [] { return SaveLoader::Inst->Player().rank > 1; }};
const UnlockRule UI_UnlockShop{"Shop", HasLastedSixMinutes};
const UnlockRule UI_UnlockFirstPurchase{"FirstPurchase", HasLastedSixMinutes};
const UnlockRule UI_UnlockPatrol{"Patrol", HasCleared<1>};
const UnlockRule UI_UnlockPremiumPass{"PremiumPass", HasCleared<1>};
const UnlockRule UI_UnlockStartDash7DayMission{"SevenDays", HasCleared<1>};
const UnlockRule UI_UnlockChallenge{"Challenge", HasCleared<2>};
const UnlockRule UI_UnlockMission{"Mission", HasCleared<2>};
const UnlockRule UI_UnlockDailyShop{"Daily_Shop", HasCleared<2>};
const UnlockRule UI_UnlockQuickPatrol{"Quick", HasCleared<2>};
const UnlockRule UI_UnlockDailySale{"DailySale", HasCleared<3>};
const UnlockRule UI_UnlockDailyEvent{"DailyEvent", HasCleared<5>};

// isHide wins over the save, so a hidden control stays locked even if its id is recorded.
bool UI_UnlockBase::IsUnlocked() const { return !isHide && SaveLoader::Inst->Get_IsAlreadyUnlock(rule.id); }

bool UI_UnlockBase::TryUnlock() {
    if (!CanUnlock()) return false;
    if (!dontShowUnlockAnim)
        UnlockManager::Inst->DoUnlockPlayAnim(unlockButtonIconImage->sprite,
                                              Localization::Translate(std::string("001_UI/Home/Unlock/") + rule.id));
    // Recorded as soon as the popup starts, so the check on closing moves on to the next. The lock
    // itself is redrawn by that check.
    SaveLoader::Inst->Save_UnlockMenu(rule.id);
    return true;
}

void UI_UnlockBase::InitUnlock() {
    if (lockIconObj) return SetLock(!IsUnlocked());
    GetNode().SetActive(IsUnlocked());
}

void UI_UnlockBase::SetLock(bool locked) {
    lockIconObj->SetActive(locked);
    unlockButtonIconImage->SetEnabled(!locked);
    if (button) button->SetInteractive(!locked);
}

void UnlockManager::UnlockCheck() {
    RefreshControls();
    for (const auto& control : ui_UnlockBases) {
        if (control->TryUnlock()) return;
    }
    if (TryUnlockStage()) return;
    anim->Stop();
    enableObj->SetActive(false);
}

void UnlockManager::RefreshControls() {
    for (const auto& control : ui_UnlockBases) {
        // Switched on before InitUnlock, which may hide it again if it is locked and has no lock
        // icon.
        control->GetNode().SetActive(true);
        control->InitUnlock();
    }
}

bool UnlockManager::TryUnlockStage() {
    SaveLoader& save = *SaveLoader::Inst;
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    for (const StageData& row : stages.stageDatas) {
        const std::string id = kStagePrefix + std::to_string(row.stage);
        // Only stages up to one past the furthest clear qualify: with stage 3 cleared, stage 4 can
        // open but stage 5 cannot.
        if (row.stage == 1 || row.isActive == 0 || save.Get_IsAlreadyUnlock(id) ||
            row.stage > save.GetMaxStageClearData() + 1)
            continue;
        const StageIconSetting* icon = stages.Get_StageIconData(row.stage);  // it logs a missing row
        DoUnlockPlayAnim(icon ? icon->sprite_stageIcon : Sprite(), TranslateWith("001_UI/Home/Unlock/Ch", row.stage));
        save.Save_UnlockMenu(id);
        // The new stage becomes the selected one before the current menu is redrawn.
        save.Save_SelectedStageNum(row.stage);
        UIOutGameManager::Inst->ReInitialize();
        return true;
    }
    return false;
}

void UnlockManager::DoUnlockPlayAnim(Sprite picture, std::string text) {
    unlockTargetImage->sprite = picture;
    unlockText->SetText(std::move(text));
    anim->Play(kClip);
}

void UnlockManager::PlayUnlockSE() {
    SoundCont::Inst->PlaySE(DataBase::Inst->mSO_SoundData.outGameSoundListSo.se_ui_rankup);
}

// Does not call UnlockCheck, which would at once reopen a control whose rule is met.
void UnlockManager::LockAll() {
    ForgetMenus();
    RefreshControls();
}

void UnlockManager::UnLockAll() {
    ForgetMenus();
    UnlockCheck();
    // Records every id whether or not its rule is met. The last check then redraws the locks from
    // these ids.
    for (const auto& control : ui_UnlockBases) SaveLoader::Inst->Save_UnlockMenu(control->rule.id);
    UIOutGameManager::Inst->ReInitialize();
    UnlockCheck();
}

}  // namespace duskrun
