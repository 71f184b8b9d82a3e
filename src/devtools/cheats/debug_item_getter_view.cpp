/*
 * Lays out the item popup and wires it to its getter. The sheet fills the current row, so the
 * order of the calls below is the order on screen, and each field is handed to the getter that
 * later reads it.
 */
#include "devtools/cheats/cheat_sheet.h"
#include "devtools/cheats/cheat_views.h"
#include "devtools/cheats/debug_item_getter.h"

namespace duskrun {

void BuildItemGetter(Node& screen) {
    auto& getter = screen.Add<Debug_ItemGetter>();
    // The sheet is gone when this function returns, but the handlers run later; they may use only
    // the getter, a component that stays on the screen.
    CheatSheet sheet(screen, "ItemGetter", "cheats_items");
    sheet.GetPopup().panel->Height(1000);
    getter.button_openUI = AddToolButton(screen, "OpenItemGetter", "Items", 1);
    getter.button_backGround = sheet.GetPopup().outside;
    getter.object_mainUI = sheet.GetPopup().GetNode();
    sheet.GetPopup().closeButton->onClick.Bind([&] { getter.OnClickCallBack_ActivateUI(false); });

    sheet.Heading("Wallet");
    sheet.Row();
    // The caption takes the amount once, at building, whereas the click reads it again; a later
    // change of the amount would not show here.
    sheet.Button("GetStamina", fmt::format("Stamina +{}", getter.getValue_stamina),
                 [&] { getter.OnClickCallBack_GetStamina(); });
    sheet.Button("GetGem", fmt::format("Gems +{}", getter.getValue_gem), [&] { getter.OnClickCallBack_GetGem(); });
    sheet.Button("GetCoin", fmt::format("Coins +{}", getter.getValue_coin), [&] { getter.OnClickCallBack_GetCoin(); });

    sheet.Heading("Equipment");
    getter.toggle_firstActivate = sheet.EquipmentChoice(getter);
    // Lands beside the id and level fields, since EquipmentChoice leaves their row open.
    sheet.Button("GetEquip", "Get", [&] { getter.OnClickCallBack_GetEquipItem(); });

    sheet.Heading("Items and stages");
    sheet.Row();
    getter.input_itemID = sheet.Field("ItemId", "Item id");
    sheet.Button("GetOneItem", "Get one", [&] { getter.OnClickCallBack_GetItem(); });
    sheet.Row();
    getter.input_stageNum = sheet.Field("StageNum", "Stage");
    getter.input_stageLevel = sheet.Field("StageLevel", "Level");
    sheet.Button("ClearStage", "Mark cleared", [&] { getter.OnClickCallBack_StageClear(); });
}

}  // namespace duskrun
