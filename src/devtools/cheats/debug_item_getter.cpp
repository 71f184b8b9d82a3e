/*
 * Carries out the item popup's buttons: each handler reads its amounts or text fields, writes to
 * the save through SaveLoader and, for items, equipment and stages, logs the result. The view
 * assigns the references, and OnStart then connects the two controls that open and close the
 * popup.
 */
#include "devtools/cheats/debug_item_getter.h"

#include "devtools/cheats/typed_number.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/ui/button/button.h"
#include "persistence/save_loader.h"

namespace duskrun {

void Debug_ItemGetter::OnStart() {
    // Earlier listeners are dropped first, so anything bound to these two buttons before OnStart
    // is lost.
    button_openUI->onClick.RemoveAll();
    button_backGround->onClick.RemoveAll();
    button_openUI->onClick.Add(this, [this] { OnClickCallBack_ActivateUI(true); });
    button_backGround->onClick.Add(this, [this] { OnClickCallBack_ActivateUI(false); });
}

void Debug_ItemGetter::OnClickCallBack_ActivateUI(bool isActivate) {
    object_mainUI->SetActive(isActivate);
    button_openUI->SetEnabled(!isActivate);
    toggle_firstActivate->SetOn(true);
    // Set directly as well, so the rarity is back at 0 even if the toggle was already on and
    // reports no change.
    selectRarity = 0;
}

// The amount is a change added to the current stamina, not a new total; gems and coins work alike.
void Debug_ItemGetter::OnClickCallBack_GetStamina() { SaveLoader::Inst->Save_StaminaChange(getValue_stamina, true); }

void Debug_ItemGetter::OnClickCallBack_GetGem() { SaveLoader::Inst->Save_FreeGemChange(getValue_gem, true); }

void Debug_ItemGetter::OnClickCallBack_GetCoin() { SaveLoader::Inst->Save_CoinChange(getValue_coin, true); }

void Debug_ItemGetter::OnClickCallBack_GetEquipItem() {
    if (const auto added = AddChosenPiece()) {
        Log("[ItemID:{0} / Rarity:{1} ] is Get x1", input_EitemID->GetText(), RarityName(added->rarity));
    }
}

void Debug_ItemGetter::OnClickCallBack_GetItem() {
    const auto id = TypedInt(*input_itemID);
    if (!id) return;
    SaveLoader::Inst->Save_GetItem(std::vector{S_ItemData{.itemId = *id, .count = 1}});
    Log("[ItemID:{0} is Get x1", input_itemID->GetText());
}

void Debug_ItemGetter::OnClickCallBack_StageClear() {
    const auto stage = TypedInt(*input_stageNum, 0);
    const auto level = TypedInt(*input_stageLevel, 0);
    // Both fields must give a number before anything is saved. Stage 0 is then refused with an
    // error, while level 0 is passed on.
    if (!stage || !level) return;
    if (*stage == 0) return LogError("StageNum is none...");
    SaveLoader::Inst->Save_StageClear(*stage, *level);
    Log("[StageData Mod] stage:{0}/level:{1} is Clear !!", *stage, *level);
}

}  // namespace duskrun
