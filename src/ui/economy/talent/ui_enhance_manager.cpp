/*
 * Runs the talent menu: it builds the track of steps, scrolls it, opens the detail bubble and
 * carries out purchases. Three tasks share the scroll view and the selected button: building_
 * creates the steps, opening_ fills the bubble, and gliding_, started by either of them, moves the
 * content. Initialize stops all three before it begins anew, and their waits can be cut short once
 * another menu is current. A tap has to set nowSelectButton first, since the bubble's place and
 * the purchase animation depend on it.
 */
#include "ui/economy/talent/ui_enhance_manager.h"

#include "data/data_base.h"
#include "engine/platform/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "persistence/save_loader.h"
#include "services/sound/sound_cont.h"
#include "ui/economy/delay_skippable.h"
#include "ui/economy/talent/ui_talent_detail.h"

namespace duskrun {
namespace {

constexpr float kTrackMargins = 400;
constexpr float kOpeningY = -1600;
/// So many units appear one a frame; after them, so many in each frame.
constexpr int kUnitBatch = 15;
constexpr float kOpeningGlideSeconds = 0.5f;
constexpr float kDetailGlideSeconds = 0.25f;
constexpr float kGaugeSeconds = 0.25f;

/// From the first step up to this one.
float BarHeight(int step) { return UI_EnhanceManager::gauge_delta * static_cast<float>(std::max(step - 1, 0)); }

}  // namespace

int UI_EnhanceManager::CurrencyOf(bool isNormalTalent) {
    return isNormalTalent ? DataBase::COIN_ID : DataBase::EVOLUTION_ID;
}

bool UI_EnhanceManager::HasLeft() const { return UIOutGameManager::Inst->currentMenuType != menuType; }

Wait UI_EnhanceManager::Pause(int milliseconds) const {
    return DelaySkippable(milliseconds, [this] { return HasLeft(); });
}

void UI_EnhanceManager::Initialize() {
    // An earlier build left running would go on adding steps to the list that the new build has
    // just cleared.
    for (Task<>* earlier : {&building_, &opening_, &gliding_}) earlier->Stop();
    mUI_TalentDetail->NotActivate();
    // The rebuild destroys the button this refers to. Being empty also tells the build that no
    // step has been tapped yet.
    nowSelectButton = nullptr;
    ShowMaterialCount();
    building_ = TalentEnhanceUI_Initialize();
}

Task<> UI_EnhanceManager::TalentEnhanceUI_Initialize() {
    mScrollRect->StopMovement();
    // The content hangs from its foot, so a negative y pulls it down and brings higher steps into
    // view.
    mScrollRect->content->At(0, kOpeningY);
    trans_talentUnitParent->DestroyChildren();
    list_talentEnhanceElement.clear();
    SizeTrack();
    co_await Pause(2);

    for (int count = 0; const TalentData& row : DataBase::Inst->mSO_TalentData.talentDatas) {
        Node& node = Instantiate(pf_ui_talentUnit, trans_talentUnitParent.Get());
        // `count` goes up before it is used: step 1 sits at 500 + 0, step 2 at 500 + 300 = 800.
        RectTransform::Of(node).At(0, kFirstStepHeight + BarHeight(++count));
        list_talentEnhanceElement.push_back(node.GetComponent<UI_TalentEnhanceElement>());
        list_talentEnhanceElement.back()->Initialize(row, row.levelCheck == 1, *this);
        if (count <= kUnitBatch || count % kUnitBatch == 0) co_await Pause(1);
    }
    co_await Pause(10);
    // A tap during the build has already started a glide of its own through OpenDetail, which this
    // one must not replace. At level 6 the target is -300 * 5 = -1500.
    if (!nowSelectButton)
        gliding_ = Glide(-BarHeight(SaveLoader::Inst->Player().talentLevel), kOpeningGlideSeconds, true);
}

void UI_EnhanceManager::SizeTrack() {
    const PlayerSaveData& player = SaveLoader::Inst->Player();
    const Rows<TalentData>& steps = DataBase::Inst->mSO_TalentData.talentDatas;
    // The count is used as a step number below, which holds only while the rows are sorted by
    // required rank.
    const auto reachable =
        std::ranges::count_if(steps, [&](const TalentData& step) { return step.requiredPlayerRank <= player.rank; });
    const float height = gauge_delta * static_cast<float>(steps.Count());
    // A level-up tween that is still running would overwrite the height set below.
    KillTweens(*nowAlreadyGetPlayerBorderRctHightCtrl);
    rctHightCtrl->Height(height);
    nowAlreadyGetPlayerBorderRctHightCtrl->Height(BarHeight(player.talentLevel));
    requireGetBorderRctHightCtrl->Height(BarHeight(static_cast<int>(reachable)));
    // Leaves 200 above the last step: with 20 steps the content is 6000 + 400 = 6400 high and the
    // last step sits at 500 + 5700 = 6200.
    mScrollRect->content->Height(height + kTrackMargins);
}

Task<> UI_EnhanceManager::Glide(float targetY, float seconds, bool endsOnTap) {
    // Keeps the glide within the scroll range: with a range of 3000, a target of -3600 becomes
    // -3000.
    const Vec2 target{0, std::max(targetY, -mScrollRect->ScrollSize())};
    const auto isCutShort = [this, endsOnTap] { return HasLeft() || (endsOnTap && Input::WasPressed(Key::MouseLeft)); };
    for (float elapsed = 0; elapsed < seconds && !isCutShort(); elapsed += Time::Delta()) {
        // Blends from the current place and not from the start, with a share that grows with time,
        // so each frame covers part of the distance left.
        mScrollRect->content->At(Lerp(mScrollRect->content->AnchoredPosition(), target, Clamp01(2 * elapsed)));
        co_await DelaySkippable(1, isCutShort);
    }
    mScrollRect->StopMovement();
    // Also reached when the glide is cut short, so a tap jumps to the target instead of stopping
    // halfway.
    mScrollRect->content->At(target);
}

void UI_EnhanceManager::TalentEnhanceElementOnClick(int talentLevel, UI_TalentButton& button) {
    const Vec2 touched = button.GetNode().Position();
    Log("タッチ位置:({}, {})", touched.x, touched.y);
    Log("目標地点:{0}", -BarHeight(talentLevel - 1));
    Log("contentRectTransform.anchoredPosition:{0}", mScrollRect->content->AnchoredPosition().y);
    nowSelectButton = button;
    opening_.Stop();
    opening_ = OpenDetail(talentLevel, true, talentLevel);
}

void UI_EnhanceManager::SPTalentEnhanceElementOnClick(int SPtalentLevel, UI_TalentButton& button) {
    // Looked up before anything changes, so an unknown level leaves the selection and an opening
    // bubble as they are.
    const SPTalentData* special = DataBase::Inst->mSO_TalentData.Get_SPTalentData(SPtalentLevel);
    if (!special) return;
    nowSelectButton = button;
    opening_.Stop();
    opening_ = OpenDetail(SPtalentLevel, false, special->baseTalentLv);
}

Task<> UI_EnhanceManager::OpenDetail(int level, bool isNormalTalent, int besideStep) {
    gliding_.Stop();
    mScrollRect->StopMovement();
    // Bubble and button both lie on the track, so the glide below moves them together and one
    // placement is enough.
    mUI_TalentDetail->GetNode().SetPosition(nowSelectButton->GetNode().Position());
    mUI_TalentDetail->NotActivate();
    co_await Pause(1);
    if (isNormalTalent) {
        mUI_TalentDetail->Initialize(level, nowSelectButton->talent_state);
    } else {
        mUI_TalentDetail->Initialize_SP(level, nowSelectButton->talent_state);
    }
    // Aims one step lower than the opening glide: step 6 gives -1200 instead of -1500. The chosen
    // step thus stands 300 higher, with room for the bubble below it.
    gliding_ = Glide(-BarHeight(besideStep - 1), kDetailGlideSeconds, false);
}

void UI_EnhanceManager::TalentEnhance_Try(int level, int cost, bool isNormalTalent) {
    SaveLoader& save = *SaveLoader::Inst;
    // Only the next level can be bought: at level 4 that is 5. A repeated tap finds the level
    // already raised and ends here.
    if (level != save.Get_TalentLevel(isNormalTalent) + 1) return;
    const int currency = CurrencyOf(isNormalTalent);
    const int held = save.Get_ItemCount(currency);
    // Too few coins leave the bubble open; too little special material closes it before the return
    // below.
    if (held < cost && isNormalTalent)
        return Log("Item is None...  Enhance failed /// itemID:1100(coin), count:{0}", held);
    mUI_TalentDetail->NotActivate();
    if (held < cost) return Log("Item is None...  Enhance failed /// itemID:{0}, count:{1}", currency, held);

    save.SaveTogether([&] {
        save.Save_GetItem(S_ItemData{currency, -cost});
        save.Save_TalentLevelUp(level, isNormalTalent);
    });
    // Steps, count and bar are refreshed after the save, because they show what has been saved.
    for (const auto& unit : list_talentEnhanceElement) unit->DataMod_NextReadyCheck();
    ShowMaterialCount();
    TalentLevelupAnimation();
}

void UI_EnhanceManager::TalentLevelupAnimation() {
    RectTransform& bar = *nowAlreadyGetPlayerBorderRctHightCtrl;
    TweenSizeDelta(bar, {bar.SizeDelta().x, BarHeight(SaveLoader::Inst->Player().talentLevel)}, kGaugeSeconds)
        .SetEase(Ease::OutSine);
    nowSelectButton->PlayPurchaseAnim();
    SoundCont::Inst->PlaySE(DataBase::Inst->mSO_SoundData.outGameSoundListSo.se_ui_TalentRankUp);
}

void UI_EnhanceManager::ShowMaterialCount() {
    materialCount->SetText(std::to_string(SaveLoader::Inst->Get_ItemCount(DataBase::EVOLUTION_ID)));
}

void UI_EnhanceManager::CancelAreaCallBack() { mUI_TalentDetail->NotActivate(); }

}  // namespace duskrun
