/*
 * Runs the challenge menu: it opens chapters and levels according to the save, shows a level's
 * details, hands out its chest and starts the battle. Initialize passes each shown chapter's clear
 * level down to its row, which gives its buttons their states. A press comes back up to the
 * manager, either to claim a waiting chest or to select the level and open the details panel.
 * Starting the battle then uses the level selected last.
 */
#include "ui/outgame/challenge/ui_challenge_manager.h"

#include "data/data_base.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "ui/outgame/stage_texts.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

constexpr int kChestNumber = 1;
constexpr int kStartDelayMs = 250;

const SO_StageData& Stages() { return DataBase::Inst->mSO_StageData; }

// One item for each reward row of the chest. The details panel and the reward popup both take
// their lists from here, so they agree on what the chest holds.
std::vector<ItemElementData> ChestItems(int stage, int level) {
    std::vector<ItemElementData> items;
    for (const StageRewardData* row : Stages().Get_StageRewardData(stage, level, kChestNumber)) {
        items.push_back(
            {.rarity = DataBase::Inst->GetItemRarity(row->itemID), .lvAmount = row->count, .itemId = row->itemID});
    }
    return items;
}

// Modifiers that do not apply are left out instead of leaving a gap. With just speedUpRate and
// darkness above 0, the result is two lines, SpeedUp and then Darkness.
std::vector<std::string> ModifierTexts(const ChallengeLevelData& level) {
    const std::pair<const char*, bool> modifiers[] = {{"SpeedUp", level.speedUpRate > 0},
                                                      {"DropDown", level.dropDownRate > 0},
                                                      {"AttackUp", level.attackUpRate > 0},
                                                      {"Darkness", level.darkness > 0},
                                                      {"DoubleBoss", level.doubleBoss > 0}};
    std::vector<std::string> texts;
    for (const auto& [name, applies] : modifiers) {
        const auto translate = [name](const char* part) {
            return Localization::Translate(fmt::format("510_ChallengeStageInfo/ChallengeStage/{}/{}", part, name));
        };
        if (applies) texts.push_back("<color=#ADFF33>" + translate("Title") + "</color> : " + translate("Info"));
    }
    return texts;
}

}  // namespace

void UI_ChallengeLevelButton::Initialize(int stage, int level, state newState, UI_ChallengeManager& menu) {
    manager = menu;
    stageNum = stage;
    thisLevel = level;
    if (const StageIconSetting* icon = Stages().Get_StageIconData(stage))
        image_stageIcon->sprite = icon->sprite_stageIcon;
    StateChange(newState);
}

// An open level matches none of the three marks, so it shows the plain card.
void UI_ChallengeLevelButton::StateChange(state newState) {
    buttonState = newState;
    obj_cleared->SetActive(buttonState == state::cleared);
    obj_locked->SetActive(buttonState == state::locked);
    obj_chestReady->SetActive(buttonState == state::clearedChestReady);
}

void UI_ChallengeLevelButton::ButtonCallBack_Select() {
    if (buttonState == state::clearedChestReady) {
        // Claiming turns the button to cleared, so the next press on it selects the level.
        manager->StageRewardGet(stageNum, thisLevel, this);
    } else if (buttonState != state::locked) {
        // Reached for open and for cleared levels, so a won level can be played again.
        manager->ChallengeStageSelect(stageNum, thisLevel);
    }
}

void UI_ChallengeLevelObjects::Initialize(int stageNum, int clearedLevel, UI_ChallengeManager& manager) {
    using enum UI_ChallengeLevelButton::state;
    // A clear level of -1 means the chapter is still locked, while 0 means it is open with no
    // challenge level won yet.
    const bool isOpen = clearedLevel >= 0;
    obj_title_Locked->SetActive(!isOpen);
    obj_levelButtonsParent->SetActive(isOpen);
    tmp_stageTitle->SetText(StageName(stageNum));
    tmp_stageTitle_Locked->SetText(TranslateWith("challenge_locked", stageNum));
    if (!isOpen) return;
    int level = 0;
    for (const auto& button : list_levelButtons) {
        ++level;
        // Matters just for levels already won. With clearedLevel 1, level 1 is cleared or has its
        // chest ready, level 2 is open and level 3 is locked.
        const auto whenWon = manager.IsChestTaken(stageNum, level) ? cleared : clearedChestReady;
        button->Initialize(stageNum, level,
                           level <= clearedLevel       ? whenWon
                           : level == clearedLevel + 1 ? open
                                                       : locked,
                           manager);
    }
}

void UI_ChallengeLevelDataInfo::InitializeActivate(int stageNum, int level, bool isChestTaken) {
    const ChallengeLevelData* row = Stages().Get_ChallengeLevelData(stageNum, level);
    if (!row) return;
    const std::vector<std::string> modifiers = ModifierTexts(*row);
    // Walks the slots, not the modifiers: spare slots are hidden again after a level that had more
    // lines, and modifiers beyond the last slot are not shown.
    for (size_t index = 0; index < object_levelInfos.size(); ++index) {
        object_levelInfos[index]->SetActive(index < modifiers.size());
        if (index < modifiers.size())
            object_levelInfos[index]->GetComponentInChildren<Text>(true)->SetText(modifiers[index]);
    }
    const std::vector<ItemElementData> items = ChestItems(stageNum, level);
    for (size_t index = 0; index < itemElements.size(); ++index) {
        itemElements[index]->GetNode().SetActive(index < items.size());
        if (index < items.size()) itemElements[index]->Init_item(items[index], isChestTaken);
    }
    GetNode().SetActive(true);
    tmp_title->SetText(TranslateWith("001_UI/Name/Chapter", stageNum));
}

void UI_ChallengeManager::Initialize() {
    size_t shown = 0;
    for (const StageData* stage : Stages().Get_StageDataAll_StageType(StageType::Normal)) {
        const int clearLevel = SaveLoader::Inst->Get_stageData(stage->stage)->clearLevel;
        list_objects.at(shown++)->Initialize(stage->stage, clearLevel, *this);
        // The first locked chapter is still shown, as the next goal, and those after it are
        // hidden. Clear levels of 3, 0, -1, -1 show three rows.
        if (clearLevel < 0) break;
    }
    for (size_t index = 0; index < list_objects.size(); ++index)
        list_objects[index]->GetNode().SetActive(index < shown);
}

bool UI_ChallengeManager::IsChestTaken(int stage, int level) const {
    const auto chest = SaveLoader::Inst->Get_StageRewardGetData(stage, level, kChestNumber);
    // A chest without a record in the save counts as not taken; one with a record is taken in any
    // state but kReached.
    return claimedChests_.contains({stage, level}) || (chest && chest->getState != S_StageRewardGetData::kReached);
}

void UI_ChallengeManager::ChallengeStageSelect(int stage, int level) {
    selectStageNum = stage;
    selectLevel = level;
    mUI_ChallengeLevelDataInfo->InitializeActivate(stage, level, IsChestTaken(stage, level));
}

Task<> UI_ChallengeManager::StageRewardGet(int stage, int level, Ref<UI_ChallengeLevelButton> button) {
    if (IsChestTaken(stage, level)) co_return;
    // Noted before the first co_await, so a second press while the popup is open finds the chest
    // taken. The set lives in memory alone; the lasting mark is the save after the popup closes.
    claimedChests_.emplace(stage, level);
    button->StateChange(UI_ChallengeLevelButton::state::cleared);
    co_await UI_GetItems::Inst->InitDoShow(ChestItems(stage, level), false);
    co_await WaitWhile([] { return UI_GetItems::Inst->GetIsShow(); });
    SaveLoader::Inst->Save_StageRewardData(stage, level, kChestNumber,
                                           Stages().Get_StageRewardData(stage, level, kChestNumber));
}

Task<> UI_ChallengeManager::ButtonCallBack_ChallengeStageStartCall() {
    // The exchange lets the first press through and turns later ones away while the save and the
    // delay are running.
    if (std::exchange(currentState, State::sceneLoading) != State::idling) co_return;
    // Awaited so that the chosen stage and level are stored before the battle scene is loaded.
    co_await SaveLoader::Inst->Save_StageAndLevel(selectStageNum, selectLevel);
    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_challenge_start);
    co_await Delay(kStartDelayMs);
    World::Current().LoadScene(loadSceneName);
}

}  // namespace duskrun
