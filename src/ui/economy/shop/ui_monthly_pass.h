#pragma once

#include <string>
#include <vector>
#include "framework/singleton.h"

namespace duskrun {

class AutoUIStatus;
class Text;
class UI_ItemElement;

/// One pass with what it gives.
class UI_MonthlyPassElement : public Component {
public:
    std::string productCode;
    Ref<UI_ItemElement> purchaseObtainItem, dailyObtainItem;
    Ref<AutoUIStatus> autoUI_purchaseStatus;
    Ref<Text> priceText;
    /// Any of these may be left out.
    Ref<Text> detailPatrolRateText, detailQuickPatrolAmountText, detailStaminaText;

    void Init();
    void PushPurchase();
};

/// The popup of the monthly passes.
class UI_MonthlyPass : public SingletonComponent<UI_MonthlyPass> {
public:
    Ref<Node> enableObj;
    std::vector<Ref<UI_MonthlyPassElement>> ui_MonthlyPassElements;

    void InitShow();
    void Refresh();
    void PushClose() { enableObj->SetActive(false); }

private:
    void OnSingletonAwake() override {}
};

}  // namespace duskrun
