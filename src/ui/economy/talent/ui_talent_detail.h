#pragma once

#include <string>

#include "ui/economy/talent/ui_talent_button.h"

namespace duskrun {

class QXTween;

/// The bubble under a pressed talent: what it gives and, if it is next in line, the button that buys it.
class UI_TalentDetail : public Component {
public:
    Ref<UI_EnhanceManager> manager;
    Ref<Node> activateObject;
    Ref<Text> tmp_title, tmp_enhanceName, tmp_requiredCoin;
    Ref<Image> image_requiredCoin;
    Ref<Node> button_enhance;
    /// They take the button's place, and say why it is missing.
    Ref<Node> boughtNote, lockedNote;
    Ref<QXTween> qxTween;

    void Initialize(int talentLevel, TalentState state);
    void Initialize_SP(int talentLevel, TalentState state);
    void NotActivate();
    void Push_TalentPurchase();

private:
    struct Offer {
        bool isNormalTalent = true;
        int level = 0;
        int cost = 0;
    };

    void Show(Offer offer, TalentState state, std::string title, std::string effect);

    Offer offer_;
};

}  // namespace duskrun
