/*
 * Turns the save and the talent tables into the look of a step on the talent track, and passes
 * presses on to the screen. A step keeps pointers to its table rows and works out a state for its
 * one or two buttons; a button shows that state and, when pressed, hands its level and itself to
 * the screen. Initialize has to run first, since DataMod_NextReadyCheck reads the rows and the
 * screen stored there. After that the check can be repeated alone whenever the save changes.
 */
#include "ui/economy/talent/ui_talent_button.h"

#include <array>

#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/auto/ui_status.h"
#include "persistence/save_loader.h"
#include "ui/economy/talent/ui_enhance_manager.h"

namespace duskrun {
namespace {

const char* NameOf(TalentState state) {
    // Indexed by the enum's value, so the names must keep the order of TalentState; at() throws
    // for a value past the end.
    return std::array{"AlreadyGet", "ReadyGet", "UnenableGet"}.at(static_cast<size_t>(state));
}

// With level 4 bought, level 4 is AlreadyGet and level 6 is UnenableGet at any rank. Level 5, if
// it requires rank 3, is ReadyGet at rank 3 and UnenableGet at rank 2.
TalentState StateOf(int level, int requiredRank, int boughtLevel) {
    if (boughtLevel >= level) return TalentState::AlreadyGet;
    const bool isNext = level == boughtLevel + 1 && SaveLoader::Inst->Player().rank >= requiredRank;
    return isNext ? TalentState::ReadyGet : TalentState::UnenableGet;
}

}  // namespace

void UI_TalentButton::Init(UI_EnhanceManager& screen, int talentLevel, TalentState state) {
    parent = screen;
    level = talentLevel;
    SetTalentState(state);
}

void UI_TalentButton::SetTalentState(TalentState state) {
    talent_state = state;
    autoUIStatus->ActivateStatus(state == TalentState::AlreadyGet ? "On" : "Off");
    readyMark->SetActive(state == TalentState::ReadyGet);
    icon->greyedOut = state == TalentState::UnenableGet;
}

void UI_TalentButton::PlayPurchaseAnim() { clipPlayer->Play(); }

void UI_TalentButton::Push_TalentButton() {
    Log("TalentData -- Level:{0} / State{1}", level, NameOf(talent_state));
    parent->TalentEnhanceElementOnClick(level, *this);
}

void UI_TalentButton::Push_TalentSPButton() {
    Log("SPTalentData -- Level:{0} / State{1}", level, NameOf(talent_state));
    parent->SPTalentEnhanceElementOnClick(level, *this);
}

void UI_TalentEnhanceElement::Initialize(const TalentData& talentData, bool isRankFirstUnit,
                                         UI_EnhanceManager& screen) {
    const SO_TalentData& talents = DataBase::Inst->mSO_TalentData;
    manager = screen;
    talentData_this = &talentData;
    GetNode().SetName(fmt::format("Step{}", talentData.level));
    if (const TalentType* type = talents.Get_TalentType(talentData.talentType))
        button_talent->icon->sprite = type->sprite;
    obejct_CNTLevel->SetActive(isRankFirstUnit && talentData.requiredPlayerRank != 0);
    tmp_level->SetText(std::to_string(talentData.requiredPlayerRank));

    SPtalentData_this = isRankFirstUnit ? talents.Get_SPTalentData_ReqiredRank(talentData.requiredPlayerRank) : nullptr;
    spBranch->SetActive(SPtalentData_this != nullptr);
    if (SPtalentData_this) {
        SPtalentData_this->baseTalentLv = talentData.level;
        button_SPTalent->icon->sprite = Sprite(fmt::format("icons/talent/sp_{}", SPtalentData_this->level));
    }
    DataMod_NextReadyCheck();
}

void UI_TalentEnhanceElement::DataMod_NextReadyCheck() {
    const PlayerSaveData& player = SaveLoader::Inst->Player();
    const TalentData& step = *talentData_this;
    // Talents and special talents are measured against separate counters in the save, so buying
    // along one track does not move the other.
    button_talent->Init(*manager, step.level, StateOf(step.level, step.requiredPlayerRank, player.talentLevel));
    if (const SPTalentData* special = SPtalentData_this) {
        button_SPTalent->Init(*manager, special->level,
                              StateOf(special->level, special->requiredPlayerRank, player.SPTalentLevel));
    }
}

}  // namespace duskrun
