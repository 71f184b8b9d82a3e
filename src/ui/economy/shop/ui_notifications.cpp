/*
 * Badges add themselves to the manager's list on start, so the manager must exist by then; it
 * refreshes them whenever checkTime has passed.
 */
#include "ui/economy/shop/ui_notifications.h"

#include "engine/core/time.h"
#include "persistence/save_loader.h"

namespace duskrun {

void UI_NotificationBase::OnStart() { UI_IconNotificationManager::Inst->ui_Notifications.push_back(this); }

bool UI_NotificationShop::IsNotificationActivate() {
    SaveLoader& save = *SaveLoader::Inst;
    if (!save.Get_IsAlreadyUnlock("Shop")) return false;
    return save.Player().shopBuyCoinItemData.CanGetFreeCoin() || save.Player().randomShopItem.CanGetFreeGem() ||
           save.CanOpenAdFreeNormalChest() || save.CanOpenAdFreeRareChest();
}

void UI_IconNotificationManager::OnUpdate() {
    time += Time::Delta();
    if (time < checkTime) return;
    time = 0;
    Refresh();
}

void UI_IconNotificationManager::Refresh() {
    for (const auto& badge : ui_Notifications) {
        // A badge skipped while inactive keeps its last icon state until a later pass.
        if (badge->IsActiveAndEnabled()) badge->RefreshNotificationIcon();
    }
}

}  // namespace duskrun
