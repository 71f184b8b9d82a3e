#pragma once

#include "persistence/records/mission_records.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

/// A chest on a track of points. It shakes once it is reached, and only then opens at a tap.
class UI_TreasureButton : public Component {
public:
    Ref<ClipPlayer> anim;
    Ref<Text> requiredPointText;
    Ref<Image> chestImage;
    Ref<UI_ItemElement> replaceItemImage;

    void Init(MissionStateType state, int requireAmount, std::function<void()> act);
    /// Shows a reward in place of the chest.
    void ChangeImage(const ItemElementData& itm);
    void PushButton();

    /// A tag for the caller.
    int GetOtherVal() const { return otherVal; }
    void SetOtherVal(int val) { otherVal = val; }

private:
    std::function<void()> openAct;
    MissionStateType missionState = MissionStateType::NoClear;
    int otherVal = 0;
};

/// It is 120 x 120, with its points below that.
theme::Placed<UI_TreasureButton> AddTreasureButton(Node& parent, std::string name);

}  // namespace duskrun
