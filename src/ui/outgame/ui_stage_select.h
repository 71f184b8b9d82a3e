#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/task/task.h"
#include "engine/ui/recycling_strip.h"

namespace duskrun {

class Image;
class Text;
class UI_HomeManager;
struct StageData;

/// One stage's picture in the strip.
class UI_StageDataUnit : public Component {
public:
    Ref<Image> image_icon;
    Ref<Node> object_lock;
    int stageNum = 0;

    void StageIcon_initialize(int stage, Sprite icon, bool isActive);
};

/// A strip of the main stages. The one that comes to rest in the middle is described, and can be selected.
class UI_StageSelect : public Component, public StripDataSource {
public:
    enum class State { Idling, ScrollStart, ScrollEnd };

    static constexpr float kCellSize = 300;
    /// How far the middle of the strip lies from its left edge.
    static constexpr float kMiddle = 550;

    Ref<RecyclingStrip> m_scroller;
    Template m_cellPrefab;
    Ref<Text> titleText, descriptionText, unlockText;
    Ref<Node> trans_title, trans_description, trans_button;
    float duration_scaleChange = 0.2f;
    Ease EaseType = Ease::OutQuad;
    static constexpr std::string_view baseKey_stageName = "500_Stage/StageName/",
                                      baseKey_stageInfo = "500_Stage/StageName/info/",
                                      key_stageUnlock = "001_UI/Challenge/UnlockTitle",
                                      key_notActiveStage = "ComingSoon";

    void InitializeActivate(UI_HomeManager& home);
    void OnClickCallBack_Select() { Select(); }
    void OnClickCallBack_Back();
    State CurrentState() const { return currentState; }
    /// The stage in the middle of the strip, by its place in the list.
    int index() { return m_scroller->IndexAtPosition(m_scroller->ScrollPosition() + kMiddle); }
    bool IsScrolling() const { return m_scroller->IsScrolling(); }

    int GetNumberOfCells() override { return static_cast<int>(list_stageData.size()); }
    float GetCellViewSize(int) override { return kCellSize; }
    Node& GetCellView(int dataIndex) override;

private:
    void OnUpdate() override;
    Task<> Select();
    void StageInfo_ScaleOut();
    Task<> StageInfo_ScaleIn();
    void ScaleChage(Node& node, float start, float end) const;

    Ref<UI_HomeManager> manager;
    std::vector<const StageData*> list_stageData;
    const StageData* selectedStageData = nullptr;
    State currentState = State::Idling;
    bool isSaving = false;
    bool isInitialized = false;
};

}  // namespace duskrun
