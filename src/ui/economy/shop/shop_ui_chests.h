#pragma once

#include <string>
#include <vector>
#include "ui/economy/shop/ui_shop_manager.h"

namespace duskrun {

class Text;

/// Opens equipment chests for gems.
class Shop_UI_GachaButtonBase : public Component {
public:
    Ref<Text> priceText;
    std::string openGachaId;
    int price = 3000;
    int openCount = 1;

    virtual void Init();
    virtual void PushButton();
    int GetOpenPrice() const { return price; }
    int GetOpenCount() const { return openCount; }
};

/// A chest button that takes a key before it takes gems, and now and then an ad instead of either.
class Shop_UI_SupplyGachaButton : public Shop_UI_GachaButtonBase {
public:
    Ref<Node> AdFreeObj, keyObj, gemObj;
    Ref<Text> keyText, restTimeText;

    void Init() override;
    void PushButton() override;
    void PushAdButton();
};

/// A section of chest buttons.
class Shop_UI_SupplyCrate : public Shop_UI_Base {
public:
    std::vector<Ref<Shop_UI_GachaButtonBase>> shop_UI_GachaButtons;

    void FirstInit() override;
};

/// The section of the featured chest.
class Shop_UI_SGradeChest : public Shop_UI_SupplyCrate {};

}  // namespace duskrun
