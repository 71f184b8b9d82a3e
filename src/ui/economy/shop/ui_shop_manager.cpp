#include "ui/economy/shop/ui_shop_manager.h"

#include "persistence/save_loader.h"

namespace duskrun {

void Shop_UI_Base::Init(UI_ShopManager& shop) {
    parent = shop;
    FirstInit();
}

void UI_ShopManager::Initialize() {
    SaveLoader& save = *SaveLoader::Inst;
    // The day may turn only here: after the first section, yesterday's stock would be marked as today's.
    save.DataCheck_1DayParaInitialize();
    save.SaveTogether([&] {
        for (const auto& section : shop_UI_Bases) {
            if (section->JudgeIsSameShopGroupName(kDailyShopGroup)) {
                const bool isUnlocked = save.Get_IsAlreadyUnlock(kDailyShopGroup);
                section->GetNode().SetActive(isUnlocked);
                if (!isUnlocked) continue;
            }
            section->Init(*this);
        }
        save.Save_InitShopItemFlg(true);
    });
}

}  // namespace duskrun
