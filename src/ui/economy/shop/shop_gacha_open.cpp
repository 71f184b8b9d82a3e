/*
 * Runs the opening of equipment chests from the draw to the summary. Init() resets the screen,
 * counts the missions, draws and saves the pieces and reveals the first. Each PushNext() moves
 * nowOpenCnt one further through itemElementDatas, and once that is used up it starts
 * ShowResult(). PushClose() then brings the menus back. The pieces are already saved when the
 * reveal begins, so the later steps only display them.
 */
#include "ui/economy/shop/shop_gacha_open.h"

#include "data/data_base.h"
#include "data/lookup.h"
#include "engine/anim/clip_player.h"
#include "engine/task/wait.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/sound/sound_cont.h"
#include "ui/outgame/ui_footer_manager.h"
#include "ui/outgame/ui_header_manager.h"
#include "ui/outgame/ui_out_game_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {

namespace {

constexpr int kSummaryStepMs = 150;

const OutGame_Soundlist& Sounds() { return DataBase::Inst->mSO_SoundData.outGameSoundListSo; }

void ShowNames(const ItemElementData& piece, Text& name, Text& rarity) {
    name.SetText(piece.GetItemName());
    rarity.SetText(piece.GetItemRarityName());
    rarity.color = DataBase::Inst->mSO_UI_RarityColor.Get_ButtonColor(piece.rarity);
}

}  // namespace

void UI_GachaResultItemIconAddUI::Init(const ItemElementData& itmData, bool isAnim, bool isChecked) {
    itm->Init(itmData, isAnim, isChecked);
    ShowNames(itmData, *itemNameTxt, *rarityTxt);
}

void UI_GachaOpenSE::PlayGachaNormalSE() { SoundCont::Inst->PlaySE(Sounds().se_ui_treasure_chest); }

void UI_GachaOpenSE::PlayGachaSpecialSE() { SoundCont::Inst->PlaySE(Sounds().se_ui_treasure_chest_great); }

void Shop_GachaOpen::Init(const std::string& openPackIdName, int count) {
    UIOutGameManager::Inst->TemporarilyHideAllMenu(true);
    SwitchFooterHeaderObj(false);
    activeObj->SetActive(true);
    resultParentObj->SetActive(false);
    // The exchange empties the member before the loop, so no Ref to a destroyed icon stays in it.
    for (const auto& icon : std::exchange(resultUiItemElement, {})) icon->GetNode().Destroy();
    itemElementDatas.clear();
    nowOpenCnt = 0;

    // This counter takes no amount and is called once for each chest, while the two below take the
    // whole count.
    for (int chest = 0; chest < count; ++chest) SaveMission::SaveMissionCountUp_OpenChest();
    SaveLoader::Inst->SaveAchieve_OpenGachaCount(count);
    SaveMission::Save7DayMissionOpenChestCount(count);

    // Other names draw nothing. The list then stays empty, ShowOpenGacha() returns without playing
    // a clip, and the first tap leads to the summary.
    if (openPackIdName == kNormal || openPackIdName == kRare) {
        for (int chest = 0; chest < count; ++chest) itemElementDatas.push_back(DrawPiece(openPackIdName));
    }
    // Raised before the reveal, so that the chest's pictures are in place when the clip starts.
    opened.Raise(openPackIdName);
    ShowOpenGacha();
}

ItemElementData Shop_GachaOpen::DrawPiece(const std::string& chest) {
    SaveLoader& save = *SaveLoader::Inst;
    // The opening is counted before the roll and so includes itself. With a limit of 10, the tenth
    // chest in a row without a reset finds 10 < 10 false and rolls from gachaLimitItems.
    save.Save_ShopGachaLimitData(chest, 1);
    const EquipItemData* row = DataBase::Inst->mSO_EquipItemData.Get_RandomEquipItem();
    if (!row) throw std::out_of_range("there is no equipment for a chest to hold");
    // The rarity is rolled apart from the row, so the kind of equipment has no influence on it.
    ItemElementData piece{.rarity = GetGachaRarity(chest), .lvAmount = 1, .itemId = row->id, .equipPart = row->part};
    piece.ObtainSave();
    // An excellent piece starts the count anew. Normal chests do so after every opening, so their
    // count does not build up from one to the next.
    if (chest == kNormal || piece.rarity == Rarity::excellent) save.Save_ResetShopGachaLimitData(chest);
    return piece;
}

Rarity Shop_GachaOpen::GetGachaRarity(const std::string& gachaName) {
    const GachaData* chest = DataBase::Inst->so_GachaData.gachaDatas.First(&GachaData::gachaName, gachaName);
    if (!chest) throw std::out_of_range(fmt::format("there is no chest named {}", gachaName));
    const int openings = SaveLoader::Inst->Player().shopGachaLimitData.GetShopGachaOpenCount(gachaName);
    std::vector<const GachaRarityRate*> rates;
    for (const auto& rate : openings < chest->gachaLimitAmount ? chest->gachaItems : chest->gachaLimitItems)
        rates.push_back(&rate);
    const GachaRarityRate* drawn = PickByWeight(rates, &GachaRarityRate::rate);
    // If the pick yields nothing, the piece falls back to good.
    return drawn ? drawn->rarity : Rarity::good;
}

void Shop_GachaOpen::ShowOpenGacha() {
    RewindAnim();
    tapToContinueObj->SetActive(true);
    if (nowOpenCnt >= itemElementDatas.size()) return;
    // nowOpenCnt is the number of pieces already revealed. With three pieces, Init() shows index
    // 0, two taps show 1 and 2, and the third tap finds 3 of 3 and goes to the summary.
    const ItemElementData& piece = itemElementDatas[nowOpenCnt++];
    gachaItemIcon->Init(piece);
    // Must come before Play(), since the view tints the rays from the rarity text's colour when a
    // clip is entered.
    ShowNames(piece, *gachaItemNameTxt, *gachaItemRarityTxt);
    anim->Play(piece.rarity == Rarity::excellent ? kExcellentClip : kOrdinaryClip);
}

void Shop_GachaOpen::PushNext() {
    if (nowOpenCnt < itemElementDatas.size()) {
        ShowOpenGacha();
    } else {
        ShowResult();
    }
}

Task<> Shop_GachaOpen::ShowResult() {
    pushCloseObj->SetActive(false);
    resultParentObj->SetActive(true);
    // Ends the taps on PushNext(), which would otherwise start a second summary. The close button
    // stays hidden until the last icon is there.
    tapToContinueObj->SetActive(false);
    RewindAnim();
    chestObj->SetActive(false);
    // Loops over a copy, because the coroutine waits between pieces and Init() may clear the
    // member in the meantime.
    for (const ItemElementData& piece : std::vector(itemElementDatas)) {
        const auto icon =
            Instantiate(pfGachaResultItemIconAddUI, &*resultInstPosObj).GetComponent<UI_GachaResultItemIconAddUI>();
        icon->Init(piece, true, false);
        resultUiItemElement.push_back(icon);
        SoundCont::Inst->PlaySE(Sounds().se_ui_getitem);
        co_await Delay(kSummaryStepMs);
    }
    pushCloseObj->SetActive(true);
}

void Shop_GachaOpen::PushClose() {
    SwitchFooterHeaderObj(true);
    activeObj->SetActive(false);
    resultParentObj->SetActive(false);
    // ShowResult() has hidden the chest and Init() does not show it again, so without this the
    // next reveal would stay invisible.
    chestObj->SetActive(true);
    UIOutGameManager::Inst->TemporarilyHideAllMenu(false);
    UIOutGameManager::Inst->ReInitialize();
    RewindAnim();
}

// Either clip may have played last, so both go back to their start.
void Shop_GachaOpen::RewindAnim() {
    anim->Stop();
    anim->Rewind(kExcellentClip);
    anim->Rewind(kOrdinaryClip);
}

void Shop_GachaOpen::SwitchFooterHeaderObj(bool flg) {
    UI_FooterManager::Inst->GetNode().SetActive(flg);
    UI_HeaderManager::Inst->GetNode().SetActive(flg);
}

}  // namespace duskrun
