#pragma once

#include "engine/task/task.h"
#include "framework/singleton.h"

namespace duskrun {

class ClipPlayer;
class Text;

/// Celebrates a new rank, once the items popup is out of the way.
class UI_RankUpManager : public SingletonComponent<UI_RankUpManager> {
public:
    Ref<Text> rankText;
    Ref<Node> enableObj;
    Ref<ClipPlayer> anim;

    /// With the rank before the rise.
    Task<> Show(int oldRank);
    void RefreshText();
    void PlayRankUpSE();
    void PushClose();

private:
    void OnSingletonAwake() override;
    void OnUpdate() override;

    int nowRank = 0;
    bool showReady = false;
};

}  // namespace duskrun
