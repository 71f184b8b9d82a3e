#pragma once

#include <string>
#include <vector>
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/economy/shop/ui_shop_manager.h"

namespace duskrun {

class Image;
class RectTransform;
class Text;
struct ChapterPackItemData;
class UI_ItemElement;

/// The page of one chapter pack.
class Shop_UI_ChapterPackItem : public Component {
public:
    Ref<Node> itemPosObject;
    Ref<Text> packNameText, discountRateText, priceText, beforePriceText;
    Ref<Image> chapterPackImg;
    /// The cells of the pack's contents.
    std::vector<Ref<UI_ItemElement>> itemElements;

    void InitTryShow(const ChapterPackItemData& row);
    void PushPurchase();

private:
    void InstItem(int itemId, int amount);
    void ShowPrices();

    const ChapterPackItemData* chapterPackItemData = nullptr;
};

/// The section that pages through the packs not yet bought, up to the chapter that the player has reached.
class Shop_UI_ChapterPack : public Shop_UI_Base {
public:
    static constexpr float kPageWidth = 1080;

    Template pfShop_UI_ChapterPackItem;
    Ref<RectTransform> instPosObj;
    Ref<Node> leftButtonObj, rightButtonObj;
    /// Fills the window while no pack is left to offer.
    Ref<Node> noPackNote;

    void FirstInit() override;
    void PushLeftButton() { TurnTo(nowPage - 1); }
    void PushRightButton() { TurnTo(nowPage + 1); }

private:
    bool HasPage(int page) const { return page >= 0 && page < std::ssize(shop_UI_ChapterPackItems); }
    void TurnTo(int page);
    void RefreshPos();

    std::vector<Ref<Shop_UI_ChapterPackItem>> shop_UI_ChapterPackItems;
    int nowPage = 0;
    Tween tween;
};

}  // namespace duskrun
