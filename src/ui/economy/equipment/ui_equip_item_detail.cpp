/*
 * Shows one piece of equipment and lets the player equip it, raise it by one level or as far as
 * the materials go, or open the level-down popup. Opening it fills in every field from the table
 * row and the owned piece, and the level-ups go through the same method again to redraw.
 * `currentState` is `Saving` from the start of a level-up until that redraw, which blocks a second
 * level-up, equipping and levelling down. `enhanceCostData` holds the price of the next level and
 * has to be refreshed whenever the level changes.
 */
#include "ui/economy/equipment/ui_equip_item_detail.h"

#include "data/data_base.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/save_mission.h"
#include "services/analytics/publisher_analytics.h"
#include "ui/economy/equipment/ui_equip_level_down.h"
#include "ui/economy/equipment/ui_equip_manager.h"
#include "ui/widgets/ui_grade_skill.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

constexpr int kMaxLevelsAtOnce = 300;
constexpr int kRedrawMs = 100;
constexpr int kReportMs = 250;
constexpr float kFlashReach = 350;

// Owning exactly the needed amount is enough, so 50/50 is white and 49/50 is red.
void ShowCost(Text& text, int owned, int needed) {
    text.SetText(fmt::format("{0}/{1}", owned, needed));
    text.color = owned >= needed ? Color::White() : Color::Red();
}

void ReportUpgrade(const S_EquipItemData& piece) {
    PublisherAnalytics::ItemUpgraded(PublisherAnalytics::UpgradeType::Item, std::to_string(piece.id), piece.level);
}

// Slides a flash from -350 to 350 and parks it again, hidden, at the start. The callbacks keep a
// reference to the node, so it has to outlive the tween.
void Sweep(Node& flash, float seconds) {
    const auto rewind = [&flash](bool shown) {
        flash.SetLocalPosition({-kFlashReach, flash.LocalPosition().y});
        flash.SetActive(shown);
    };
    // Parks the flash right away, in case an earlier sweep left it midway; the start callback then
    // makes it visible.
    rewind(false);
    TweenLocalX(flash, kFlashReach, seconds).OnStart([=] { rewind(true); }).OnComplete([=] { rewind(false); });
}

}  // namespace

// Serves both to open a piece and to redraw it after a level-up. Ending in `Ready`, it is also
// what releases the lock that a level-up has taken.
void UI_EquipItemDetail::EquipItemDetail_Activate(const EquipItemData& row, OwnedPiece piece, UI_EquipManager& screen) {
    const DataBase& tables = *DataBase::Inst;
    currentState = State::Loading;
    isEquipItemLevelUp = false;
    manager = screen;
    M_Data = &row;
    S_Data = std::move(piece);
    MaterialShortMassageActivate(false);
    GetNode().SetActive(true);
    tmp_Disablelv->GetNode().SetActive(false);

    // Has to come before the buttons and the level text, which both compare the level with it.
    maxLevel = tables.mSO_EquipItemParameter.Get_MaxLevel(*S_Data);
    const EnhanceType stat = tables.mSO_EquipItemParameter.GetEnhanceData(*S_Data).first;
    image_AtkIcon->SetActive(stat == EnhanceType::attack);
    image_HpIcon->SetActive(stat == EnhanceType::hp);
    tmp_itemName->SetText(row.GetLocName());
    tmp_itemRarity->SetText(DataBase::GetRarityText(S_Data->rarity));
    itemRarityBackGround->color = tables.mSO_UI_RarityColor.Get_ButtonColor(S_Data->rarity);
    tmp_description->SetText(row.GetLocDescription());
    for (const auto& line : listGradeSkillDisp) line->InitTryShow(row, *S_Data);
    icon->Init(*S_Data);
    // Comes after the icon's own set-up, so that the board picture for this rarity and star level
    // is the one that stays.
    icon->rarityBoardImage->sprite = tables.mSO_UI_RaritySprite.Get_RaritySprite(S_Data->rarity, S_Data->starLevel);
    icon->tmp_level->GetNode().SetActive(false);

    const bool belowMax = S_Data->level < maxLevel;
    button_equip->SetActive(!S_Data->isEquiped);
    button_unEquip->SetActive(S_Data->isEquiped);
    button_levelUp->SetActive(belowMax);
    button_levelUp_max->SetActive(belowMax);
    // Level 1 is the lowest, so there is nothing to take back from it.
    button_levelDown->SetActive(S_Data->level > 1);
    tmp_isLevelMax->SetActive(!belowMax);
    trans_flash_lv->SetActive(false);
    trans_flash_value->SetActive(false);
    EquipItemDetail_AfterEnhanced_DataMod();
    currentState = State::Ready;
}

void UI_EquipItemDetail::EquipItemDetail_AfterEnhanced_DataMod() {
    tmp_level->SetText(fmt::format("{0} / {1}", S_Data->level, maxLevel));
    tmp_enhanceValue->SetText(std::to_string(DataBase::Inst->mSO_EquipItemParameter.GetEnhanceData(*S_Data).second));
    EnhanceRequiredData_Mod();
}

void UI_EquipItemDetail::EnhanceRequiredData_Mod() {
    const DataBase& tables = *DataBase::Inst;
    image_requiredItem->sprite = tables.GetItemSprite(DataBase::ENHANCEITEM_BASEID + S_Data->part);
    // At the top level the price of the last step stays in place, which is why `HasNextLevel`
    // tests the level as well as the price.
    if (S_Data->level < maxLevel) enhanceCostData = tables.mSO_EquipEnhanceCost.Get_EnhanceCostData(S_Data->level);
    if (!HasNextLevel()) {
        for (const auto& text : {tmp_enhanceCost_coin, tmp_enhanceCost_item})
            text->SetText("---").color = Color::White();
        return;
    }
    ShowCost(*tmp_enhanceCost_coin, SaveLoader::Inst->Get_CoinData(), enhanceCostData->requiredCoin);
    ShowCost(*tmp_enhanceCost_item, SaveLoader::Inst->Get_EnhanceItemdata(M_Data->part), enhanceCostData->requiredItem);
}

bool UI_EquipItemDetail::HasNextLevel() const { return S_Data->level < maxLevel && enhanceCostData; }

// Checks the price and takes the lock in one go. If materials are short it shows the message and
// leaves the state alone, so the player can try again.
bool UI_EquipItemDetail::BeginLevelUp() {
    if (!HasNextLevel()) return false;
    SaveLoader& save = *SaveLoader::Inst;
    if (save.Get_CoinData() < enhanceCostData->requiredCoin ||
        save.Get_EnhanceItemdata(M_Data->part) < enhanceCostData->requiredItem) {
        MaterialShortMassageActivate(true);
        return false;
    }
    // The exchange sets `Saving` and returns the state before it: the first press gets true, and a
    // press during a running level-up gets false.
    return std::exchange(currentState, State::Saving) != State::Saving;
}

// Both level-ups keep their own row and piece, since the player may open another piece while they wait. Their redraw
// sets `Ready`, after which the next level-up may be under way: they must not touch the state again.

Task<> UI_EquipItemDetail::LevelUpButtonOnClickCallBack() {
    if (!BeginLevelUp()) co_return;
    const EquipItemData* row = M_Data;
    const OwnedPiece piece = S_Data;
    // The price is the one that `BeginLevelUp` has just checked; there is no wait between the two
    // that could change it.
    co_await SaveLoader::Inst->Save_EquipEnhance_Level(*piece, maxLevel, *enhanceCostData);
    isEquipItemLevelUp = piece->isEquiped;
    co_await Delay(kRedrawMs);

    EquipItemDetail_AfterEnhanced_DataMod();
    manager->LevelUp_uiElementLevelDataMod();
    co_await SaveMission::SaveMissionCountUp_EnhanceEquip();
    LevelUpAnimation();
    // Redraws everything, since reaching the top level also swaps the level-up buttons for the
    // label, and leaving level 1 brings up the level-down button.
    EquipItemDetail_Activate(*row, piece, *manager);
    co_await Delay(kReportMs);
    // Reports the local `piece` and not `S_Data`, which may be another piece after the wait.
    ReportUpgrade(*piece);
    SaveLoader::Inst->CheckPointAnalytics(CheckpointEnum::first_equipment_upgrade);
}

Task<> UI_EquipItemDetail::PushMaxLevel() {
    if (!BeginLevelUp()) co_return;
    const EquipItemData* row = M_Data;
    const OwnedPiece piece = S_Data;
    SaveLoader& save = *SaveLoader::Inst;
    // The record can be missing if the player has no blueprints for this part. The count is then
    // taken as 0, and only levels that cost no blueprints can be gained.
    const auto blueprints =
        FindRecord(save.Player().S_ItemDatas, &S_ItemData::itemId, DataBase::ENHANCEITEM_BASEID + piece->part);
    int spent = 0;
    // There is no wait inside the loop, so `S_Data` is still this piece, and raising its level
    // moves `HasNextLevel` and the price along.
    for (int step = 0; step < kMaxLevelsAtOnce && HasNextLevel(); ++step) {
        // A copy, because the refresh at the end of the step replaces the stored price.
        const EquipEnhanceCost cost = *enhanceCostData;
        // Coins are not taken until after the loop, so those already promised are subtracted here.
        // With 1000 coins and prices of 300, 350 and 400, two levels cost 650, and the 350 left
        // stop the third.
        if (save.Get_CoinData() - spent < cost.requiredCoin) break;
        if ((blueprints ? blueprints->count : 0) < cost.requiredItem) break;
        ++piece->level;
        // Unlike the coins, the blueprints are taken from the record at once, so the test above
        // sees the current count.
        if (blueprints) blueprints->count -= cost.requiredItem;
        spent += cost.requiredCoin;
        // Loads the price of the level just reached; without it the next step would pay the old
        // one again.
        EnhanceRequiredData_Mod();
    }
    isEquipItemLevelUp = piece->isEquiped;
    // All steps are booked as one change of coins, and then the piece is saved with its final
    // level.
    co_await save.Save_CoinChange(-spent, false);
    co_await save.Save_OverrideEquipData(*piece);

    EquipItemDetail_AfterEnhanced_DataMod();
    manager->LevelUp_uiElementLevelDataMod();
    LevelUpAnimation();
    co_await Delay(kRedrawMs);
    EquipItemDetail_Activate(*row, piece, *manager);
    co_await Delay(kRedrawMs);
    ReportUpgrade(*piece);
}

void UI_EquipItemDetail::EquipButtonOnClickCallBack() {
    if (currentState == State::Saving) return;
    // One handler serves both buttons: it asks for the opposite of the present state.
    manager->SelectedItem_Equip(*S_Data, !S_Data->isEquiped);
    MaterialShortMassageActivate(false);
    GetNode().SetActive(false);
}

void UI_EquipItemDetail::OnClickCallBack_LevelDown() {
    if (currentState != State::Saving) mUI_EquipLevelDown->InitializeActivate_LevelDown(*S_Data, *this);
}

void UI_EquipItemDetail::BackGrounudButtonOnClickCallBack() {
    MaterialShortMassageActivate(false);
    GetNode().SetActive(false);
    if (isEquipItemLevelUp) manager->Return_StatusUpDateCheck();
}

// Hiding applies to all messages at once. Showing wakes the first idle one or makes another, so
// pressing again while one is still visible adds a second.
void UI_EquipItemDetail::MaterialShortMassageActivate(bool isActivate) {
    if (!isActivate) {
        for (const Ref<Node>& message : obj_materialShortMassages) message->SetActive(false);
        return;
    }
    const auto idle = std::ranges::find(obj_materialShortMassages, false, &Node::IsActiveSelf);
    if (idle != obj_materialShortMassages.end()) return (*idle)->SetActive(true);
    // The new message joins the list, so later calls can hide and reuse it.
    obj_materialShortMassages.push_back(Instantiate(pf_shortMassage, trans_materialShortMassage.Get()));
}

void UI_EquipItemDetail::LevelUpAnimation() {
    for (const Ref<Node>& flash : {trans_flash_lv, trans_flash_value}) Sweep(*flash, duration_lvAnim);
    for (const Ref<Text>& text : {tmp_level, tmp_enhanceValue}) {
        Node& node = text->GetNode();
        // The text grows and then returns to 1, each in `duration_lvAnim`, so it takes twice as
        // long as the flash that sweeps past it.
        Sequence(node)
            .Append(TweenScale(node, scale_levelAnim, duration_lvAnim))
            .Append(TweenScale(node, 1.0f, duration_lvAnim));
    }
}

}  // namespace duskrun
