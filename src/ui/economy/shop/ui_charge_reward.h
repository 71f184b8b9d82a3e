#pragma once

#include <vector>
#include "engine/scene/node.h"

namespace duskrun {

class QXButton;
class UI_ItemElement;

/// The popup of the pack that the first purchase earns. Until then it leads to the shop.
class UI_ChargeReward : public Component {
public:
    static constexpr const char* CLAIMCHARGEREWARDCODE = "chargeReward";

    Ref<QXButton> button, claimButton;
    std::vector<Ref<UI_ItemElement>> obtainItems;

    static bool IsClaimed();
    void OnClick();
    /// Does nothing without a purchase, or a second time.
    void PushClaimButton();

private:
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace duskrun
