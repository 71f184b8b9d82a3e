#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class CanvasGroup;
class Text;
class UI_ItemElement;

/// The screen that ends a run. It fades in, reveals its parts one after another, lists what the run has already put
/// into the save, and offers the way home.
class RunResult : public Component {
public:
    Ref<CanvasGroup> CG_thisAll;
    Ref<Node> object_parent, obj_restultOK;
    /// In the order of their reveal.
    std::vector<Ref<Node>> parts;
    Ref<Text> tmp_chapter;
    /// Rewards beyond these cells are not shown.
    std::vector<Ref<UI_ItemElement>> list_getItemUIElements;
    /// Both in milliseconds.
    float duration_feedIn = 250;
    int duration_obejctActivate = 500;

    Task<> ResultUI_Activate();
    Task<> GetItemUI_Create();
    void OnClickCallBack_ReturnHone();

private:
    virtual void FillTexts() = 0;

    bool isReturnReady = false;
};

class UI_Result : public RunResult {
public:
    /// The kills.
    Ref<Text> tmp_count;

private:
    void FillTexts() override;
};

class UI_Result_failure : public RunResult {
public:
    /// How far this run came, and the best one.
    Ref<Text> tmp_floor, tmp_floorBest;

private:
    void FillTexts() override;
};

}  // namespace duskrun
