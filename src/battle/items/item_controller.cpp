/*
 * Carries a pooled pickup through one life: it wakes as a loose item or a box, is touched, flies
 * to the hero, takes effect and goes back to sleep. A box broken by an attack turns into the loose
 * item it holds or, when empty, sleeps after a short wait. Touches are judged by isGet,
 * isReusable, inBox and itemData, so these must be right before the collider is on. Flights and
 * empty boxes alike end in ItemGet_ToSleep, which frees the pickup for its next use.
 */
#include "battle/items/item_controller.h"

#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "battle/items/item_generator.h"
#include "battle/layers.h"
#include "battle/run/game_watcher.h"
#include "battle/tags.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/node_tweens.h"
#include "framework/random.h"
#include "services/sound/sound_cont.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_tresure_guide_manager.h"

namespace duskrun {
namespace {

using ItemType = SO_ItemSetting::ItemType;

/// An empty box stays this long, for its splinters.
constexpr float kEmptyBoxSeconds = 0.35f;
constexpr float kMagnetWidening = 4;
constexpr float kMagnetSlowing = 2;
constexpr float kShortestPause = 0.1f;
/// How far into its way to the hero a pickup takes effect.
constexpr float kEffectMoment = 0.75f;

Vec2 HeroPosition() { return Player_Manager::Inst->GetNode().Position(); }

}  // namespace

void ItemController::OnStart() {
    if (DEBUG_ITEMSET && createItem) Initialize(*createItem);
}

void ItemController::Initialize(const SO_ItemSetting& item) {
    Wake(&item, false);
    ShowItem();
    if (item.Type == ItemType::Treasure) {
        eve_followUIFin = UI_Manager::Inst->mUI_TresureGuideManager->TresureGuide_Set(GetNode());
    }
}

void ItemController::Initialize_FieldItemBox(const SO_ItemSetting* item, Vec2Int posi) {
    itemPosi_x = posi.x;
    itemPosi_y = posi.y;
    Wake(item, true);
    ShowBox();
}

void ItemController::Wake(const SO_ItemSetting* item, bool boxed) {
    isReusable = isGet = false;
    inBox = boxed;
    itemData = item;
    GetNode().SetLayer(boxed ? layers::kItemBox : layers::kPickup);
    GetNode().SetActive(true);
    // Enabled last, so that a touch finds the new item and flags in place.
    col->SetEnabled(true);
}

void ItemController::OnTriggerEnter(Collider& other) {
    if (isGet || isReusable) return;
    const Node& toucher = other.GetNode();
    if (inBox && tags::IsHeroAttack(toucher.Tag())) BreakBox();
    if (!toucher.HasTag(tags::kPlayer)) return;

    // ApplyEffect reads itemData without a test, so a pickup that holds nothing must not start the
    // flight.
    if (!itemData) return ItemGet_ToSleep();
    if (itemData->Type == ItemType::GetExp) particle_getExp->Play();
    GetAnimation(false);
}

void ItemController::BreakBox() {
    inBox = false;
    ShowBoxBreaking();
    if (itemData) {
        GetNode().SetLayer(layers::kPickup);
        ShowItem();
    } else {
        // The wait is kept in the same member as the flight, so an earlier release kills it too.
        getExpAnimation = Sequence(*this).AppendInterval(kEmptyBoxSeconds);
        getExpAnimation.OnComplete([this] { ItemGet_ToSleep(); });
    }
}

void ItemController::GetAnimation(bool isMagnet) {
    // Blocks further touches and makes Offers false while the pickup is in flight.
    isGet = true;
    col->SetEnabled(false);
    ShowTakeOff();

    const SO_Ani_ItemGet& flight = *mSO_Ani_ItemGet;
    const Vec2 fromHero = GetNode().Position() - HeroPosition();
    const float slowing = isMagnet ? kMagnetSlowing : 1;
    const Vec2 swing = Normalized(fromHero) * flight.moveRadius * (isMagnet ? kMagnetWidening : 1);
    // Farther pickups wait longer, so that a crowd arrives spread out. With value_distanceClac 10
    // and maxWaitTime 0.3, a distance of 4 gives 0.4, capped to 0.3; the random factor then makes
    // it 0.15 to 0.6 s. The cap therefore bounds the base, not the pause itself.
    const float distanceWait = Length(fromHero) / flight.value_distanceClac;
    const float baseWait = distanceWait < kShortestPause ? kShortestPause : std::min(distanceWait, flight.maxWaitTime);
    const float pause = Random::Range(0.5f, 2.0f) * baseWait;
    const float outTime = flight.time_moveToRadiusPoint * slowing;
    const float inTime = flight.time_toPlayer * slowing;
    // Each step starts from the present position, not from where the approach began, so the steps
    // add up and follow a moving hero. From 4 units away a share of 0.5 leaves 2, and a next share
    // of 0.6 leaves 0.8; a share of 1 lands on him.
    const auto approach = [this](float share) {
        GetNode().SetPosition(Lerp(GetNode().Position(), HeroPosition(), Clamp01(share)));
    };

    // The callback is placed by absolute time. With 0.2 s out, a pause of 0.3 and 0.4 s in, it
    // fires at 0.8 of 0.9 s, before OnComplete releases the pickup and clears itemData.
    getExpAnimation = Sequence(*this)
                          .Append(TweenLocalMoveBy(GetNode(), swing, outTime).SetEase(flight.ease_goOut))
                          .AppendInterval(pause)
                          .Append(TweenValue(*this, 0.0f, 1.0f, inTime, approach).SetEase(flight.ease_goIn))
                          .InsertCallback(outTime + pause + inTime * kEffectMoment, [this] { ApplyEffect(); });
    getExpAnimation.OnComplete([this] { ItemGet_ToSleep(); });
}

void ItemController::ApplyEffect() {
    Player_Manager& hero = *Player_Manager::Inst;
    ItemGenerator& generator = *ItemGenerator::Inst;
    switch (itemData->Type) {
        case ItemType::GetExp:
            hero.GetExp(itemData->Value);
            return SoundCont::Inst->PlaySE_GetItem(SO_SoundData::Item::exp);
        case ItemType::GetCoin:
            hero.GetCoin(itemData->Value);
            return SoundCont::Inst->PlaySE_GetItem(SO_SoundData::Item::coin);
        case ItemType::GetHp: return hero.mPlayer_HP->Cure(itemData->Value, true);
        case ItemType::CollectExp: return generator.ItemGet_Magnet();
        case ItemType::CollectCoin: return generator.ItemGet_MagnetCoin();
        case ItemType::Bom: generator.ItemGet_Bom(); return SoundCont::Inst->PlaySE_GetItem(SO_SoundData::Item::bom);
        case ItemType::RandomEuip: return GameWatcher::Inst->GetEquipItem(1);
        case ItemType::RandomEnhance: return GameWatcher::Inst->GetEnhanceItem(1);
        case ItemType::Treasure:
        case ItemType::BossTreasure:
            UI_Manager::Inst->UI_TreasureOpen_activate(false);
            // Does nothing for a chest that is not in the list.
            std::erase(generator.bossTreasures, this);
            return;
    }
}

void ItemController::ItemGet_ToSleep() {
    // Killed first: a flight left running after a release would still reach its callback, and
    // ApplyEffect would read a null itemData.
    getExpAnimation.Kill();
    itemPosi_x = itemPosi_y = 0;
    inBox = false;
    col->SetEnabled(false);
    GetNode().SetActive(false);
    // HideGlow reads the row, so it has to come before itemData is cleared.
    if (itemData) HideGlow();
    // The exchange empties the member before the event is raised, so one chest's guide is ended
    // once, and the next item in this pickup does not inherit it.
    if (const auto guideEnd = std::exchange(eve_followUIFin, nullptr)) guideEnd->Raise();
    itemData = nullptr;
    isReusable = true;
}

float ItemController::Get_DistanceToPlayer() const { return SqrDistance(HeroPosition(), GetNode().Position()); }

}  // namespace duskrun
