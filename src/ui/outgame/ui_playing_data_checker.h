#pragma once

#include "engine/task/task.h"
#include "framework/singleton.h"

namespace duskrun {

/// Offers to resume a run that was interrupted.
class UI_PlayingDataChecker : public SingletonComponent<UI_PlayingDataChecker> {
public:
    Ref<Node> obj_all, trans_mainUI;
    std::string ingameSceneName;
    float duration_anim = 0.2f;
    /// The panel's scale when it is hidden.
    float scale_initial = 0.6f;

    void OnClickCallback_Resume();
    void OnClickCallBack_Cancel();

private:
    void OnSingletonAwake() override {}
    void OnStart() override { Check(); }
    Task<> Check();

    bool isClicked = false;
};

}  // namespace duskrun
