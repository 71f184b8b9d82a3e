#pragma once

#include "data/progress_tables.h"
#include "engine/scene/node.h"

namespace duskrun {

class AutoUIStatus;
class ClipPlayer;
class Image;
class Text;
class UI_EnhanceManager;

/// Bought, next in line and within the player's rank, or out of reach.
enum class TalentState { AlreadyGet, ReadyGet, UnenableGet };

/// One talent on the track, or one special talent beside it.
class UI_TalentButton : public Component {
public:
    Ref<Image> icon;
    /// Shown while it is the one to buy next.
    Ref<Node> readyMark;
    Ref<ClipPlayer> clipPlayer;
    /// "On" once it is bought, "Off" before.
    Ref<AutoUIStatus> autoUIStatus;
    TalentState talent_state = TalentState::UnenableGet;

    void Init(UI_EnhanceManager& screen, int talentLevel, TalentState state);
    void SetTalentState(TalentState state);
    void PlayPurchaseAnim();
    void Push_TalentButton();
    void Push_TalentSPButton();

private:
    Ref<UI_EnhanceManager> parent;
    int level = 0;
};

/// One step of the track: its talent and, on the first step of a rank, the rank's marker and special talent.
class UI_TalentEnhanceElement : public Component {
public:
    Ref<UI_TalentButton> button_talent, button_SPTalent;
    Ref<Node> obejct_CNTLevel;
    Ref<Text> tmp_level;
    /// The special talent's button with the branch that leads to it.
    Ref<Node> spBranch;
    const TalentData* talentData_this = nullptr;
    /// Null on a step without one.
    const SPTalentData* SPtalentData_this = nullptr;

    void Initialize(const TalentData& talentData, bool isRankFirstUnit, UI_EnhanceManager& screen);
    /// Works out both buttons' states from the save.
    void DataMod_NextReadyCheck();

private:
    Ref<UI_EnhanceManager> manager;
};

}  // namespace duskrun
