#pragma once

#include <string>
#include <vector>
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

class UI_ShopManager;

/// A section of the shop.
class Shop_UI_Base : public Component {
public:
    Ref<UI_ShopManager> parent;
    std::string shopGroupName;

    void Init(UI_ShopManager& shop);
    bool JudgeIsSameShopGroupName(std::string_view name) const { return shopGroupName == name; }
    /// Builds or redraws its contents, each time the shop is shown.
    virtual void FirstInit() = 0;
};

/// The shop's menu. Its first showing of a day restocks the sections.
class UI_ShopManager : public UIFooterChangeManagerBase {
public:
    /// A section of this group stays hidden until the menu of the same id is unlocked.
    static constexpr const char* kDailyShopGroup = "Daily_Shop";

    std::vector<Ref<Shop_UI_Base>> shop_UI_Bases;

    void Initialize() override;
    void ActivateCheck(MenuType type) { GetNode().SetActive(type == menuType); }
};

}  // namespace duskrun
