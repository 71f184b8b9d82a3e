/*
 * Shows a strip of chest cards around the current chest, with its rewards and, if it is waiting to
 * be opened, the get button. Opening the screen chooses the chest from the save and fills
 * everything from it. A claim shows the items, saves, slides the strip and then runs the same
 * opening code again for the next chest. While a claim runs, isAnimationNow blocks both a second
 * claim and the back button.
 */
#include "ui/outgame/ui_stage_reward.h"

#include "data/data_base.h"
#include "data/item_ids.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button/button.h"
#include "persistence/save_loader.h"
#include "services/analytics/publisher_analytics.h"
#include "ui/outgame/stage_texts.h"
#include "ui/outgame/ui_get_items.h"
#include "ui/outgame/ui_home_manager.h"
#include "ui/outgame/unlock_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

constexpr int kChestsPerStage = 3;
constexpr int kMiddleCard = UI_StageReward::kCards / 2;
// Claim stops the Slide clip after this time, so a longer clip would be cut short.
constexpr int kSlideMs = 500;

// Ids from kFirstItemId up are items, and count is their quantity. Lower ids are equipment: the
// quantity is then 1 and count holds the rarity.
ItemElementData RewardOf(const StageRewardData& row) {
    ItemElementData reward;
    if (row.itemID >= ItemIds::kFirstItemId) {
        reward.Init(*DataBase::Inst->mSO_ItemData.Get_ItemData(row.itemID), row.count);
    } else {
        const EquipItemData& piece = *DataBase::Inst->mSO_EquipItemData.Get_EquipItemData(row.itemID);
        Log("itemData -- id:{}, name:{}", row.itemID, piece.GetLocName());
        reward.Init(piece, 1, static_cast<Rarity>(row.count));
    }
    return reward;
}

}  // namespace

void UI_StageRewardInfoUnit::Initialize(bool isCleard, int chapter, int clearFloor, bool isClear) {
    chapterText->SetText(TranslateWith(loadKey_chapter, chapter));
    conditionText->SetText(TranslateWith(isClear ? loadKey_ckear : loadKey_min, clearFloor));
    obj_lock->SetActive(!isCleard);
}

void UI_StageRewardInfoUnit::ShowOpened(bool isOpened) {
    chestImage->sprite = Sprite(isOpened ? "icons/item/chest_normal_open" : "icons/item/chest_normal");
}

// Turns the chest into a running number and back. From stage 1, chest 3, one place on is 3 + 2 + 1
// = 6, which gives stage 2, chest 1; one place back from there is 5, stage 1, chest 3.
UI_StageReward::Chest UI_StageReward::Chest::After(int places) const {
    // Counted from the first chest of a stage 0, so that the number is never negative.
    const int number = stage * kChestsPerStage + rewardNum - 1 + places;
    return {number / kChestsPerStage, number % kChestsPerStage + 1};
}

std::vector<const StageRewardData*> UI_StageReward::Chest::Rows() const {
    return DataBase::Inst->mSO_StageData.Get_StageRewardData(stage, 0, rewardNum);
}

void UI_StageReward::Initialize_Activate(UI_HomeManager& home) {
    manager = home;
    PublisherAnalytics::MenuOpened("UI_StageReward");
    GetNode().SetActive(true);
    // The footer's own way of doing this would bring the tabs back on a press that the screen has to ignore.
    obj_footer->SetActive(false);
    obj_footer_onlyBackButton->SetActive(true);
    // The back button is borrowed, and this method runs again after each claim, so old handlers go
    // first or one press would call back several times.
    button->onClick.RemoveAll();
    button->onClick.Add(this, &UI_StageReward::OnClickCallBack_Back);

    // Has to come first: the rows, the cards and the get button all depend on the chest and flags
    // it sets.
    ChooseChest();
    rewardDatas = Chest{stageNum, rewardNum}.Rows();
    ShowRewards();
    for (int distance = -kMiddleCard; distance <= kMiddleCard; ++distance) ShowCard(distance);
    obj_getButton->SetActive(isReady);
    const StageRewardData& row = *rewardDatas.front();
    // The third chest is earned by clearing the stage, so its text takes the stage number; the
    // first two take a time.
    conditionText->SetText(row.rewardNum == kChestsPerStage ? TranslateWith(loadKey_clearInfo_clear, row.stage)
                                                            : TranslateWith(loadKey_clearInfo_alive, row.checkTime));
}

// A chest that is earned but unopened comes first, then the one after the last opened, and with no
// record at all stage 1, chest 1.
void UI_StageReward::ChooseChest() {
    const auto pending = SaveLoader::Inst->Get_StageRewardGetData_Level0Ready();
    const auto lastOpened = SaveLoader::Inst->Get_StageRewardGetData_Level0AlreadyGetLast();
    isReady = pending != nullptr;
    Chest chest;
    if (pending) {
        chest = {pending->Stage(), pending->RewardNum()};
    } else if (lastOpened) {
        chest = Chest{lastOpened->Stage(), lastOpened->RewardNum()}.After(1);
    }
    isEveryChestOpened = chest.Rows().empty();
    // Past the last chest there are no rows, so the choice steps back. If stage 2 is the last and
    // its chest 3 was opened, stage 3, chest 1 is empty and stage 2, chest 3 stays in the middle.
    if (isEveryChestOpened) chest = chest.After(-1);
    stageNum = chest.stage;
    stageLevel = 0;
    rewardNum = chest.rewardNum;
}

void UI_StageReward::ShowRewards() {
    itemElementDatas.clear();
    for (const StageRewardData* row : rewardDatas) itemElementDatas.push_back(RewardOf(*row));
    for (size_t i = 0; i < ui_items.size(); ++i) {
        ui_items[i]->GetNode().SetActive(i < itemElementDatas.size());
        if (i < itemElementDatas.size()) ui_items[i]->Init(itemElementDatas[i], false, isEveryChestOpened);
    }
}

void UI_StageReward::ShowCard(int distance) {
    UI_StageRewardInfoUnit& card = *ui_infoUnits[kMiddleCard + distance];
    const Chest chest = Chest{stageNum, rewardNum}.After(distance);
    const auto rows = chest.Rows();
    card.GetNode().SetActive(!rows.empty());
    if (rows.empty()) return;
    const auto record = SaveLoader::Inst->Get_StageRewardGetData(chest.stage, 0, chest.rewardNum);
    const bool isPending = record && record->getState == S_StageRewardGetData::kReached;
    // Cards left of the middle count as earned even without a record, because chests are opened in
    // order.
    const bool isBehind = distance < 0 || isEveryChestOpened;
    card.Initialize(isBehind || isPending, chest.stage, rows.front()->checkTime, chest.rewardNum == kChestsPerStage);
    card.ShowOpened(record && !isPending);
}

Task<> UI_StageReward::Claim() {
    if (isAnimationNow) co_return;
    isAnimationNow = true;
    UI_GetItems::Inst->InitShow(itemElementDatas, false);
    co_await WaitWhile([] { return UI_GetItems::Inst->GetIsShow(); });
    // Saved before the screen is filled again, since ChooseChest reads the records to find the
    // next chest.
    SaveLoader::Inst->Save_StageRewardData(stageNum, stageLevel, rewardNum, rewardDatas);
    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_chapter_chest_open);
    UnlockManager::Inst->UnlockCheck();
    anim->Play("Slide");
    co_await Delay(kSlideMs);
    anim->Stop();
    Initialize_Activate(*manager);
    // The cards return to their starting places only after they hold the new contents, with no
    // wait in between, so the strip does not visibly jump back.
    anim->Rewind("Slide");
    for (const auto& card : ui_infoUnits) card->InitializePosi();
    isAnimationNow = false;
}

void UI_StageReward::OnClickCallBack_Back() {
    if (isAnimationNow) return;
    obj_footer->SetActive(true);
    obj_footer_onlyBackButton->SetActive(false);
    // Its press is not left on the back button for the next screen that borrows it.
    button->onClick.RemoveAll();
    manager->GetNode().SetActive(true);
    GetNode().SetActive(false);
    manager->Refresh();
}

}  // namespace duskrun
