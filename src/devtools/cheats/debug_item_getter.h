#pragma once

#include "devtools/cheats/equipment_cheat.h"

namespace duskrun {

class QXButton;
class Toggle;

/// A developer popup that writes currencies, items, equipment and cleared stages straight into the save.
class Debug_ItemGetter : public EquipmentCheat {
public:
    int getValue_stamina = 30;
    int getValue_gem = 1000;
    int getValue_coin = 10000;
    Ref<QXButton> button_openUI, button_backGround;
    Ref<Node> object_mainUI;
    /// The first of the rarity choices.
    Ref<Toggle> toggle_firstActivate;
    Ref<TextField> input_itemID, input_stageNum, input_stageLevel;

    void OnClickCallBack_ActivateUI(bool isActivate);
    void OnClickCallBack_GetStamina();
    void OnClickCallBack_GetGem();
    void OnClickCallBack_GetCoin();
    void OnClickCallBack_GetEquipItem();
    void OnClickCallBack_GetItem();
    void OnClickCallBack_StageClear();

private:
    void OnStart() override;
};

}  // namespace duskrun
