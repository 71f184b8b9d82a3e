#pragma once

#include <array>
#include <string_view>
#include <vector>
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "persistence/item_element_data.h"

namespace duskrun {

class ClipPlayer;
class Image;
class QXButton;
class Text;
class UI_HomeManager;
class UI_ItemElement;
struct StageRewardData;

/// One chest's card in the strip.
class UI_StageRewardInfoUnit : public Component {
public:
    Ref<Text> chapterText, conditionText;
    Ref<Node> obj_lock;
    Ref<Image> chestImage;
    static constexpr std::string_view loadKey_chapter = "001_UI/Name/Chapter",
                                      loadKey_min = "001_UI/Home/ChapterChest/m",
                                      loadKey_ckear = "001_UI/Home/ChapterChest/Clear";
    /// Where the card stood when the scene began.
    Vec2 initialPosi{};

    /// `isCleard`: the chest has been earned. `isClear`: it is earned by clearing the stage.
    void Initialize(bool isCleard, int chapter, int clearFloor, bool isClear);
    void ShowOpened(bool isOpened);
    void InitializePosi() { GetNode().SetLocalPosition(initialPosi); }

private:
    void OnStart() override { initialPosi = GetNode().LocalPosition(); }
};

/// The chapter chests, three to a stage, which are opened in the order that they were earned.
class UI_StageReward : public Component {
public:
    static constexpr int kCards = 5;

    std::vector<Ref<UI_ItemElement>> ui_items;
    /// From left to right, with the current chest in the middle.
    std::array<Ref<UI_StageRewardInfoUnit>, kCards> ui_infoUnits;
    Ref<ClipPlayer> anim;
    Ref<Text> conditionText;
    Ref<Node> obj_getButton;
    /// The footer's tab row and its back-button row, and that back button.
    Ref<Node> obj_footer, obj_footer_onlyBackButton;
    Ref<QXButton> button;
    static constexpr std::string_view loadKey_clearInfo_alive = "001_UI/Home/ChapterChest/AmText",
                                      loadKey_clearInfo_clear = "001_UI/Home/ChapterChest/ClearText";

    /// The chest shown in the middle.
    int stageNum = 1, stageLevel = 0, rewardNum = 1;
    std::vector<const StageRewardData*> rewardDatas;

    void Initialize_Activate(UI_HomeManager& home);
    void OnClickCallBack_Get() { Claim(); }
    void OnClickCallBack_Back();

private:
    struct Chest {
        int stage = 1;
        int rewardNum = 1;

        /// The chest so many places later, or earlier.
        Chest After(int places) const;
        std::vector<const StageRewardData*> Rows() const;
    };

    void ChooseChest();
    void ShowRewards();
    void ShowCard(int distance);
    Task<> Claim();

    Ref<UI_HomeManager> manager;
    std::vector<ItemElementData> itemElementDatas;
    bool isReady = true;
    bool isEveryChestOpened = false;
    bool isAnimationNow = false;
};

}  // namespace duskrun
