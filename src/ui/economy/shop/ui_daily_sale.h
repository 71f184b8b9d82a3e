#pragma once

#include <string>
#include <vector>
#include "data/shop_rows.h"
#include "framework/singleton.h"
#include "persistence/item_element_data.h"

namespace duskrun {

class AutoUIStatus;
class Image;
class RectTransform;
class RowLayout;
class Text;
class UI_ItemElement;

/// What these rows of the sale give.
std::vector<ItemElementData> GoodsOf(const std::vector<SaleItemData>& rows);

/// A shelf of the sale, to be taken once a day: the first for an ad, the others from the store.
class UI_DailyShopItemElement : public Component {
public:
    Ref<Image> imageBaseObj;
    Ref<Text> priceText;
    Ref<Node> discountRateObj, checkIconObj;
    std::vector<Ref<UI_ItemElement>> uiItems;
    /// With whether the shelf has been taken today.
    Event<bool> redrawn;

    void Init(const std::vector<SaleItemData>& rows);
    void PushPurchase();

private:
    bool IsFree() const { return shopId == 1; }
    bool IsTaken() const;

    std::vector<ItemElementData> itemDatas;
    std::vector<SaleItemData> saleItemDatas;
    int shopId = 0;
    std::string productCode;
};

/// The shelves of one sales period.
class UI_DailySaleTab : public Component {
public:
    std::string tabName;
    Ref<Node> enableObj;
    std::vector<Ref<UI_DailyShopItemElement>> uiElements;
    /// The period's rows, shelf by shelf, as last shown.
    std::vector<SaleItemData> saleItemDataLists;

    void InitTryShow(const std::string& salesPeriod);
};

/// A milestone that pays gems once, after so many purchases in the sale.
class UI_DailySale_TotalGetButton : public Component {
public:
    Ref<UI_ItemElement> uiItem;
    Ref<Text> requireText;
    Ref<AutoUIStatus> autoUI;

    void Init(int purchasesNeeded);
    void PushButton();

private:
    bool CanClaim() const;

    ItemElementData rewardItem;
    int requireCount = 0;
};

/// The daily sale's screen: the shelves, and under them the gauge of milestones.
class UI_DailySale : public SingletonComponent<UI_DailySale> {
public:
    static constexpr const char* kDaily = "daily";

    Ref<Node> enableObj;
    std::vector<Ref<UI_DailySaleTab>> uiElements;
    Template pf_dailySale_TotalGetButton;
    /// Its spacing is each milestone's length of the gauge.
    Ref<RowLayout> layoutGroup;
    Ref<RectTransform> image_Gauge;
    Ref<Text> timeLeftText, purchaseCountText;

    void Init();
    void Show();
    void Hide();
    void PushTab(std::string salesPeriod);
    void Refresh() { PushTab(currentTab); }
    /// How full the gauge is. Each milestone has an equal share of it.
    static float CurrentRate();

private:
    void OnSingletonAwake() override {}
    void RebuildMilestones();

    std::vector<Ref<UI_DailySale_TotalGetButton>> dailySale_TotalGetButtons;
    std::string currentTab;
};

}  // namespace duskrun
