#pragma once

#include "framework/singleton.h"

namespace duskrun {

class Text;

/// The popup that refills stamina, for gems or for an ad, each a few times a day.
class UI_PurchaseStamina : public SingletonComponent<UI_PurchaseStamina> {
public:
    static constexpr int kStaminaForGems = 15;
    static constexpr int kStaminaForAd = 5;

    Ref<Node> sizeObj, imageWindowObj, buyButton, adButton;
    Ref<Text> restCountText, priceText, restAdCountText;
    int buyGemPrice = 100;
    int buyMaxTimeCount = 3;
    int freeAdBuyMaxTimeCount = 3;

    void InitShow();
    void PushClose() { SetShown(false); }
    void PushPurchase();
    void PushShowAd();

private:
    void OnSingletonAwake() override { PushClose(); }
    void SetShown(bool shown);
    int PurchasesLeft() const;
    int AdsLeft() const;
    bool HasEnoughGems() const;
    void Refill(int stamina);
};

}  // namespace duskrun
