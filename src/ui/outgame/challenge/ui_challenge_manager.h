#pragma once

#include <set>
#include <string>
#include <vector>
#include "engine/render/sprite.h"
#include "services/scene_names.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

class Image;
class Text;
class UI_ChallengeManager;
class UI_ItemElement;

/// One challenge level of a chapter. While its chest waits, a press opens that instead of the level.
class UI_ChallengeLevelButton : public Component {
public:
    enum class state { locked, open, clearedChestReady, cleared };

    Ref<Image> image_stageIcon;
    Ref<Node> obj_cleared, obj_locked, obj_chestReady;

    void Initialize(int stage, int level, state newState, UI_ChallengeManager& menu);
    void StateChange(state newState);
    void ButtonCallBack_Select();

private:
    Ref<UI_ChallengeManager> manager;
    state buttonState = state::locked;
    int stageNum = 0;
    int thisLevel = 0;
};

/// A chapter's row of challenge levels. It is locked until the chapter itself is cleared.
class UI_ChallengeLevelObjects : public Component {
public:
    Ref<Text> tmp_stageTitle, tmp_stageTitle_Locked;
    Ref<Node> obj_title_Locked, obj_levelButtonsParent;
    std::vector<Ref<UI_ChallengeLevelButton>> list_levelButtons;

    void Initialize(int stageNum, int clearedLevel, UI_ChallengeManager& manager);
};

/// The panel that tells how a level is harder and what its chest holds.
class UI_ChallengeLevelDataInfo : public Component {
public:
    Ref<Text> tmp_title;
    std::vector<Ref<Node>> object_levelInfos;
    std::vector<Ref<UI_ItemElement>> itemElements;

    void InitializeActivate(int stageNum, int level, bool isChestTaken);
};

/// The menu of the cleared chapters' harder replays. They cost no stamina.
class UI_ChallengeManager : public UIFooterChangeManagerBase {
public:
    enum class State { idling, sceneLoading };

    /// One for each main stage.
    std::vector<Ref<UI_ChallengeLevelObjects>> list_objects;
    Ref<UI_ChallengeLevelDataInfo> mUI_ChallengeLevelDataInfo;
    std::string loadSceneName = kBattleScene;

    void Initialize() override;
    void ChallengeStageSelect(int stage, int level);
    /// Shows the chest's items, and grants them once the popup is closed.
    Task<> StageRewardGet(int stage, int level, Ref<UI_ChallengeLevelButton> button);
    Task<> ButtonCallBack_ChallengeStageStartCall();
    /// Opened, or on its way there.
    bool IsChestTaken(int stage, int level) const;

private:
    State currentState = State::idling;
    int selectStageNum = 0;
    int selectLevel = 0;
    /// The save marks a chest only a moment after its grant.
    std::set<std::pair<int, int>> claimedChests_;
};

}  // namespace duskrun
