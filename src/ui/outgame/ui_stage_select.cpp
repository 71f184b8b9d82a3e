/*
 * Runs the stage strip: it supplies the cells, hides the description while the strip moves and
 * describes the middle stage once it rests. The state goes from Idling to ScrollStart, ScrollEnd
 * and back to Idling, and a stage can be selected only in Idling. Selecting saves the stage if it
 * changed, tells the home screen and returns there.
 */
#include "ui/outgame/ui_stage_select.h"

#include "data/data_base.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "ui/outgame/stage_texts.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_home_manager.h"

namespace duskrun {

namespace {

constexpr int kDescribeDelayMs = 300;
constexpr float kGlideSeconds = 1;
/// From this stage on, the opening glide starts at the stage before.
constexpr int kFirstFarStage = 4;

// Stage 1 is always open, and testing it first avoids looking up a stage 0. A later stage needs an
// active row and a clear level of at least 0 on the stage before.
bool IsOpen(const StageData& row) {
    return row.stage == 1 || (SaveLoader::Inst->Get_stageData(row.stage - 1)->clearLevel >= 0 && row.isActive == 1);
}

}  // namespace

void UI_StageDataUnit::StageIcon_initialize(int stage, Sprite icon, bool isActive) {
    image_icon->sprite = icon;
    // Colour and lock are set for both cases, so a cell that showed another stage keeps nothing of
    // it.
    image_icon->color = isActive ? Color::White() : Color::Hex(0x6F6690);
    stageNum = stage;
    object_lock->SetActive(!isActive);
}

void UI_StageSelect::InitializeActivate(UI_HomeManager& home) {
    const SO_StageData& stages = DataBase::Inst->mSO_StageData;
    // The list and the data source are set up on the first opening only; the cells are reloaded on
    // each one.
    if (!isInitialized) {
        list_stageData = stages.Get_StageDataAll_StageType(StageType::Normal);
        m_scroller->SetDataSource(*this);
        isInitialized = true;
    }
    GetNode().SetActive(true);
    trans_button->SetActive(true);
    unlockText->GetNode().SetActive(false);
    UI_FooterManager::Inst->ShowOnlyBackButton([this] { OnClickCallBack_Back(); });
    if (!manager) manager = home;
    isSaving = false;
    currentState = State::Idling;
    m_scroller->ReloadData();

    const int stage = SaveLoader::Inst->Player().selectedStageNum;
    selectedStageData = stages.Get_StageData(stage);
    titleText->SetText(StageName(stage));
    descriptionText->SetText(StageInfo(stage));
    // Stages count from 1 and the list from 0. For stage 6 the strip jumps to index 4, stage 5,
    // and then glides to index 5.
    if (stage >= kFirstFarStage) m_scroller->JumpToDataIndex(stage - 2, 0.5f, 0.5f);
    m_scroller->JumpToDataIndex(stage - 1, 0.5f, 0.5f, kGlideSeconds, Ease::OutBack);
}

Node& UI_StageSelect::GetCellView(int dataIndex) {
    const StageData& row = *list_stageData[dataIndex];
    Node& cell = m_scroller->TakeCell(m_cellPrefab);
    // The look-up logs a stage that has no icon row; the cell then shows no picture.
    const StageIconSetting* icon = DataBase::Inst->mSO_StageData.Get_StageIconData(row.stage);
    cell.GetComponent<UI_StageDataUnit>()->StageIcon_initialize(row.stage, icon ? icon->sprite_stageIcon : Sprite(),
                                                                IsOpen(row));
    return cell;
}

// A scroll that begins during ScrollEnd is not noticed at once. If it is still going when the
// state returns to Idling, the description is hidden again then.
void UI_StageSelect::OnUpdate() {
    if (currentState == State::Idling && IsScrolling()) {
        currentState = State::ScrollStart;
        StageInfo_ScaleOut();
    } else if (currentState == State::ScrollStart && !IsScrolling()) {
        currentState = State::ScrollEnd;
        StageInfo_ScaleIn();
    }
}

void UI_StageSelect::StageInfo_ScaleOut() {
    for (Node* part : {&*trans_title, &*trans_description, &*trans_button, &unlockText->GetNode()})
        ScaleChage(*part, 1, 0);
}

Task<> UI_StageSelect::StageInfo_ScaleIn() {
    co_await Delay(kDescribeDelayMs);
    // Read after the delay, so it is the stage in the middle now, not the one there when the strip
    // stopped.
    selectedStageData = list_stageData[index()];
    const int stage = selectedStageData->stage;
    const bool isAvailable = selectedStageData->isActive == 1;
    // Three cases follow. An inactive stage shows the coming-soon texts without button or unlock
    // hint; an active but closed one shows its texts and the hint, where stage 5 names stage 4; an
    // open one shows the button.
    const bool isLocked = isAvailable && !IsOpen(*selectedStageData);
    titleText->SetText(isAvailable
                           ? StageName(stage)
                           : Localization::Translate(fmt::format("{}{}", baseKey_stageName, key_notActiveStage)));
    descriptionText->SetText(isAvailable
                                 ? StageInfo(stage)
                                 : Localization::Translate(fmt::format("{}{}", baseKey_stageInfo, key_notActiveStage)));
    trans_button->SetActive(isAvailable && !isLocked);
    unlockText->GetNode().SetActive(isLocked);
    if (isLocked) {
        unlockText->SetText(TranslateWith(key_stageUnlock, stage - 1));
        ScaleChage(unlockText->GetNode(), 0, 1);
    }
    for (const Ref<Node>& part : {trans_title, trans_description, trans_button}) ScaleChage(*part, 0, 1);
    // Set when the growing starts, not when it ends, so a selection is accepted during the tween.
    currentState = State::Idling;
}

void UI_StageSelect::ScaleChage(Node& node, float start, float end) const {
    // The node is put at the start scale first, so the tween does not depend on where an earlier
    // one left it.
    node.SetLocalScale(Vec2(start));
    TweenScale(node, end, duration_scaleChange).SetEase(EaseType);
}

Task<> UI_StageSelect::Select() {
    if (currentState != State::Idling || isSaving) co_return;
    // A selection without a row, which nothing could replace, is kept until the strip is scrolled to a stage.
    const int stage = selectedStageData ? selectedStageData->stage : SaveLoader::Inst->Player().selectedStageNum;
    // Choosing the stage that is already selected skips the save but still returns home.
    if (stage != SaveLoader::Inst->Player().selectedStageNum) {
        // Stops a second press from starting another save while this one is awaited.
        isSaving = true;
        co_await SaveLoader::Inst->Save_StageAndLevel(stage, 0);
        Log("StageSet:{} / level:{}", stage, 0);
    }
    manager->SelectedStageChange();
    OnClickCallBack_Back();
    isSaving = false;
}

void UI_StageSelect::OnClickCallBack_Back() {
    UI_FooterManager::Inst->HideOnlyBackButton();
    manager->GetNode().SetActive(true);
    GetNode().SetActive(false);
}

}  // namespace duskrun
