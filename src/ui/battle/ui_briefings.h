#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class DailyChallengeManager;
class Text;
struct ChallengeLevelData;

/// A panel that lists what is special about a run before it starts. Time stands still until its button is pressed.
class Briefing : public Component {
public:
    Ref<Node> trans_scaleIn, obejct_button;
    float duration_feedInOut = 0.35f;
    float initialScale = 0.5f;

    void ButtonCallBack_GameStart();

protected:
    Task<> Open();

private:
    bool isActivate = false;
};

/// One modifier of a challenge level.
class UI_ChallengeLevelElement : public Component {
public:
    Ref<Text> tmp_title;

    void Initialize(bool isActivate, const std::string& key_title, const std::string& key_detail);
};

class UI_ChallengeLevelInfo : public Briefing {
public:
    std::vector<Ref<UI_ChallengeLevelElement>> ui_levelElements;

    void Initialize_Activate(bool isActivate, const ChallengeLevelData& data);
};

class UI_DailyChallengeInfo : public Briefing {
public:
    Ref<Text> tmp_buffTitle, tmp_buffInfo, tmp_debuffTitle, tmp_debuffInfo;

    void Initialize_Activate(bool isActivate, const DailyChallengeManager& manager);
};

}  // namespace duskrun
