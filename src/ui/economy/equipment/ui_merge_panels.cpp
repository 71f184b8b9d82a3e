/*
 * Fills and plays the panels around an equipment merge: the line that names the materials a base
 * needs, the popup for one merge and the popup for merging all. Names, limits and colours come
 * from the DataBase tables, and the nodes to fill are set from outside. The merge-all popup runs
 * as a coroutine that shares isAnimationFin with its tap handler, so that a tap can cut the waits
 * short.
 */
#include "ui/economy/equipment/ui_merge_panels.h"

#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "services/sound/sound_cont.h"
#include "ui/economy/delay_skippable.h"
#include "ui/economy/equipment/merge_rules.h"
#include "ui/economy/equipment/ui_equip_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kOpeningMs = 10;
constexpr int kBetweenPiecesMs = 100;
constexpr int kLingerMs = 1000;

std::string NameOf(const S_EquipItemData& piece) { return DataBase::Inst->GetItemName(piece.itemId); }

}  // namespace

// One label serves both values and is taken from the part of `before`, so the two pieces have to
// share a part for it to fit.
void MergeComparison::Show(const S_EquipItemData& before, const S_EquipItemData& after) const {
    const SO_EquipItemParameter& parameters = DataBase::Inst->mSO_EquipItemParameter;
    beforeMaxText->SetText(std::to_string(parameters.Get_MaxLevel(before)));
    afterMaxText->SetText(std::to_string(parameters.Get_MaxLevel(after)));
    StatsTypeText->SetText(parameters.Get_EnhanceType(before.part) == EnhanceType::hp ? "HP" : "ATK");
    beforeStatsText->SetText(std::to_string(parameters.GetEnhanceData(before).second));
    afterStatsText->SetText(std::to_string(parameters.GetEnhanceData(after).second));
    afterAbilityText->SetText(DataBase::Inst->mSO_EquipItemData.Get_RarityText(after));
}

void UI_RequiredItem::Initialize(const EquipMergeCost& rule, const S_EquipItemData& base) {
    const DataBase& tables = *DataBase::Inst;
    const Color color = tables.mSO_UI_RarityColor.Get_ButtonColor(rule.rarity);
    obj_mainUI->SetActive(true);
    // The rule decides what is visible: kAnyWithoutStars shows the icon alone, kSameKind the name
    // alone, and kSameKindAndStars the name and the star level.
    image_typeIcon->GetNode().SetActive(rule.requiredType == kAnyWithoutStars);
    tmp_requiredStarLevel->GetNode().SetActive(rule.requiredType == kSameKindAndStars);
    tmp_requiredItemName->GetNode().SetActive(rule.requiredType == kSameKind || rule.requiredType == kSameKindAndStars);
    tmp_requiredRarity->SetTerm(key_rarityName + std::to_string(rule.rarity)).color = color;
    tmp_requiredCount->SetText(fmt::format("x{}", rule.requiredCount));
    tmp_requiredStarLevel->SetText(fmt::format("+{}", base.starLevel)).color = color;
    tmp_requiredItemName->SetText(NameOf(base));
    image_typeIcon->sprite = tables.mSO_UI_EquipType.Get_EquipType(base.part);

    // A fade-out from NotActivate() may still be running and would pull the alpha back to 0
    // against the new fade.
    fading_.Kill();
    CG_base->alpha = 0;
    fading_ =
        TweenFade(*CG_base, 1, kFadeSeconds).SetDelay(kFadeSeconds).OnStart([this] { ReactivateIfShown(*obj_mainUI); });
}

// Only the alpha goes down. The node stays active and keeps its texts until the next Initialize().
void UI_RequiredItem::NotActivate() {
    fading_.Kill();
    fading_ = TweenFade(*CG_base, 0, kFadeSeconds);
}

void UI_EquipMergeResult::InitShow(const S_EquipItemData& oldItemData, const S_EquipItemData& resultItemData) {
    GetNode().SetActive(true);
    itemElement->Init(resultItemData);
    itemName->SetText(NameOf(resultItemData));
    comparison.Show(oldItemData, resultItemData);
    // Reads the text that comparison.Show() has just written, so it must come after that call. An
    // empty ability text hides the whole box.
    afterAbilityObj->SetActive(!comparison.afterAbilityText->GetText().empty());
    anim->Play("Default");
}

void UI_MergeAllElement::Init(const S_EquipItemData& itm) {
    ui_Item->Init(itm);
    anim->Play("Default");
}

// The list is a by-value parameter, so the coroutine keeps it across its waits.
Task<> UI_MergeAllResult::InitShow(SharedList<S_EquipItemData> items) {
    const auto skipped = [this] { return isAnimationFin; };
    UIOutGameManager::Inst->ReInitialize();
    // Highest rarity first. The sort is stable, so pieces of equal rarity keep the order they came
    // in.
    std::ranges::stable_sort(items, std::greater(), &S_EquipItemData::rarity);
    instObj->DestroyChildren();
    enableObj->SetActive(true);
    // An earlier run leaves the flag true. It is cleared before the first wait, or the first tap
    // would close the popup instead of skipping. Unskipped, 12 pieces take about 10 + 12 * 100 +
    // 1000 = 2210 ms until it is set again.
    isAnimationFin = false;
    co_await Delay(kOpeningMs);

    for (const auto& piece : items) {
        co_await DelaySkippable(kBetweenPiecesMs, skipped);
        Instantiate(mergeElenent, instObj.Get()).GetComponent<UI_MergeAllElement>()->Init(*piece);
    }
    co_await DelaySkippable(kLingerMs, skipped);
    isAnimationFin = true;
}

// The exchange returns the old value: a tap during the run only sets the flag, and a tap that
// finds it set hides the popup.
void UI_MergeAllResult::PushScreen() {
    if (std::exchange(isAnimationFin, true)) enableObj->SetActive(false);
}

void PlayMergeIconSound() {
    SoundCont::Inst->PlaySE(DataBase::Inst->mSO_SoundData.outGameSoundListSo.se_ui_merge_icon);
}

void PlayMergeStatusSound() {
    SoundCont::Inst->PlaySE(DataBase::Inst->mSO_SoundData.outGameSoundListSo.se_ui_merge_status);
}

}  // namespace duskrun
