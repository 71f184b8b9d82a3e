/*
 * Opens the popup at start if the saved flag is set and the shop is unlocked, then clears the
 * flag; while locked, the flag is left untouched.
 */
#include "ui/economy/shop/ui_gacha_ad_pop.h"

#include "persistence/save_loader.h"
#include "ui/outgame/ui_footer_manager.h"

namespace duskrun {

void UI_GachaAdPop::OnStart() {
    SaveLoader& save = *SaveLoader::Inst;
    if (!save.Player().isShowGachaPopAd || !save.Get_IsAlreadyUnlock("Shop")) return;
    sizeObj->SetActive(true);
    save.Save_GachaAdPopShowFlag(false);
}

void UI_GachaAdPop::PushButton() {
    UI_FooterManager::Inst->FooterButtonOnCallBack(MenuType::shop);
    PushCloseButton();
}

}  // namespace duskrun
