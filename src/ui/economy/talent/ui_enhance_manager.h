#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "ui/economy/talent/ui_talent_button.h"
#include "ui/outgame/ui_out_game_manager.h"

namespace duskrun {

class RectTransform;
class ScrollView;
class UI_TalentDetail;

/// The talent menu: a track of steps that are bought one after the other with coins, and beside it the special talents,
/// which cost their own material. The track rises from the bottom of its scroll view.
class UI_EnhanceManager : public UIFooterChangeManagerBase {
public:
    using TalentState = duskrun::TalentState;

    /// The track's height for each step, and the height of the first step above its foot.
    static constexpr float gauge_delta = 300;
    static constexpr float kFirstStepHeight = 500;

    Ref<ScrollView> mScrollRect;
    /// The whole gauge, the part that is bought, and the part that the player's rank allows.
    Ref<RectTransform> rctHightCtrl, nowAlreadyGetPlayerBorderRctHightCtrl, requireGetBorderRctHightCtrl;
    Template pf_ui_talentUnit;
    Ref<Node> trans_talentUnitParent;
    Ref<UI_TalentDetail> mUI_TalentDetail;
    /// How much of the special talents' material the player holds.
    Ref<Text> materialCount;
    std::vector<Ref<UI_TalentEnhanceElement>> list_talentEnhanceElement;
    Ref<UI_TalentButton> nowSelectButton;

    static int CurrencyOf(bool isNormalTalent);

    void Initialize() override;
    void TalentEnhanceElementOnClick(int talentLevel, UI_TalentButton& button);
    void SPTalentEnhanceElementOnClick(int SPtalentLevel, UI_TalentButton& button);
    void TalentEnhance_Try(int level, int cost, bool isNormalTalent);
    void CancelAreaCallBack();

private:
    Task<> TalentEnhanceUI_Initialize();
    void SizeTrack();
    Task<> OpenDetail(int level, bool isNormalTalent, int besideStep);
    Task<> Glide(float targetY, float seconds, bool endsOnTap);
    void TalentLevelupAnimation();
    void ShowMaterialCount();
    bool HasLeft() const;
    Wait Pause(int milliseconds) const;

    Task<> building_, opening_, gliding_;
};

/// Makes `menu` the talent menu.
UI_EnhanceManager& BuildTalentMenu(Node& menu);

}  // namespace duskrun
