/*
 * Fills the bubble for a pressed talent and remembers the offer it shows. Both Initialize variants
 * look up their table row and end in Show, which stores the offer and sets the texts, the price
 * and the notes for the state. A later press on the buy button sends that stored offer to the
 * manager.
 */
#include "ui/economy/talent/ui_talent_detail.h"

#include "data/data_base.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/tween/state_tween.h"
#include "persistence/save_loader.h"
#include "ui/economy/talent/ui_enhance_manager.h"

namespace duskrun {

void UI_TalentDetail::Initialize(int talentLevel, TalentState state) {
    const TalentData* step = DataBase::Inst->mSO_TalentData.Get_TalentData(talentLevel);
    const TalentType* type = step ? DataBase::Inst->mSO_TalentData.Get_TalentType(step->talentType) : nullptr;
    // An unknown level or talent type leaves the bubble, and the offer stored for purchase, as
    // they were.
    if (!type) return;
    Show({true, step->level, step->cost}, state, type->GetLocNameTitle(), type->GetLocDescription(step->enhanceValue));
}

void UI_TalentDetail::Initialize_SP(int talentLevel, TalentState state) {
    const SPTalentData* special = DataBase::Inst->mSO_TalentData.Get_SPTalentData(talentLevel);
    if (!special) return;
    Show({false, special->level, special->cost}, state, special->GetLocNameTitle(), special->GetLocEnhanceName());
}

void UI_TalentDetail::Show(Offer offer, TalentState state, std::string title, std::string effect) {
    offer_ = offer;
    activateObject->SetActive(true);
    tmp_title->SetText(std::move(title));
    tmp_enhanceName->SetText(std::move(effect));
    button_enhance->SetActive(state == TalentState::ReadyGet);
    boughtNote->SetActive(state == TalentState::AlreadyGet);
    lockedNote->SetActive(state == TalentState::UnenableGet);

    const int currency = UI_EnhanceManager::CurrencyOf(offer.isNormalTalent);
    image_requiredCoin->sprite = DataBase::Inst->GetItemSprite(currency);
    tmp_requiredCoin->SetText(std::to_string(offer.cost));
    // A price beyond the player's holdings turns red, but the button stays, because its visibility
    // hangs on the state alone. A cost of 100 is white with 100 held and red with 99.
    tmp_requiredCoin->color = SaveLoader::Inst->Get_ItemCount(currency) >= offer.cost ? Color::White() : Color::Red();
    qxTween->Play("Enter");
}

void UI_TalentDetail::NotActivate() {
    qxTween->Play("Exit");
    activateObject->SetActive(false);
}

void UI_TalentDetail::Push_TalentPurchase() {
    manager->TalentEnhance_Try(offer_.level, offer_.cost, offer_.isNormalTalent);
}

}  // namespace duskrun
