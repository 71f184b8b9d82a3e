/*
 * Keeps the numbers along the header in step with the save. Spent coins and gems start counting as
 * soon as their event arrives, while gained ones first fly icons and count afterwards. Stamina
 * splits the two: one event flies its icons and another moves its number. The animated changes go
 * through Count, and Initialize writes every value directly, without animation.
 */
#include "ui/outgame/ui_header_manager.h"

#include "data/data_base.h"
#include "engine/core/random_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "persistence/stamina_manager.h"
#include "services/sound/sound_cont.h"
#include "ui/economy/shop/ui_purchase_stamina.h"
#include "ui/widgets/ui_sucked_item.h"

namespace duskrun {

namespace {

constexpr int kIconCount = 10;
constexpr int kIconSpread = 200;
constexpr int kFirstIconDelayMs = 40;
constexpr int kIconIntervalMs = 30;
constexpr int kFlightMs = 1000;

const auto& Sounds() { return DataBase::Inst->mSO_SoundData.outGameSoundListSo; }

}  // namespace

void UI_HeaderManager::OnSingletonAwake() {
    SaveLoader& save = *SaveLoader::Inst;
    save.coinsGained.Add(this, [this](int, int delta) { DelaySpawnAddCoin(delta); });
    save.gemsGained.Add(this, [this](int, int delta) { DelaySpawnAddGem(delta); });
    save.coinsSpent.Add(this, &UI_HeaderManager::HeaderUIMod_Coin);
    save.gemsSpent.Add(this, &UI_HeaderManager::HeaderUIMod_FreeGem);
    save.staminaGained.Add(this, &UI_HeaderManager::DelaySpawnAddStamina);
    save.staminaChanged.Add(this, &UI_HeaderManager::HeaderUIMod_Stamina);
    // A change of rank experience redraws the whole header, wallet numbers included, and not just
    // the rank and its gauge.
    save.rankExpChanged.Add(this, &UI_HeaderManager::Initialize);
}

void UI_HeaderManager::Initialize() {
    SaveLoader& save = *SaveLoader::Inst;
    rankText->SetText(std::to_string(save.Player().rank));
    coinText->SetText(std::to_string(save.Get_CoinData()));
    image_rankGauge->fillAmount = save.Get_RankExpRate();
    ShowStamina(save.Get_StaminaData());
    gemText->SetText(std::to_string(save.Get_FreeGemData()));
}

void UI_HeaderManager::OnUpdate() { recoveryTimeText->SetText(StaminaManager::Inst->GetStaminaNextRecoveryText()); }

void UI_HeaderManager::HeaderUIMod_Stamina(int endValue, int delta) {
    Count(endValue, delta, [this](int value) { ShowStamina(value); });
}

void UI_HeaderManager::HeaderUIMod_FreeGem(int endValue, int delta) {
    Count(endValue, delta, [this](int value) { gemText->SetText(std::to_string(value)); });
}

void UI_HeaderManager::HeaderUIMod_Coin(int endValue, int delta) {
    Count(endValue, delta, [this](int value) { coinText->SetText(std::to_string(value)); });
}

Task<> UI_HeaderManager::DelaySpawnAddCoin(int delta) {
    co_await FlyIcons(pf_SuckedCoin, coinPosObj->Position(), Sounds().se_ui_coin);
    // The balance is read after the flight, so coins spent in the meantime are already taken off.
    // The cap keeps the count from starting below zero: with a gain of 100 and a balance that has
    // since dropped to 60, it runs from 0 to 60 and not from -40.
    const int balance = SaveLoader::Inst->Get_CoinData();
    HeaderUIMod_Coin(balance, std::min(delta, balance));
}

Task<> UI_HeaderManager::DelaySpawnAddGem(int delta) {
    co_await FlyIcons(pf_SuckedGem, gemPosObj->Position(), Sounds().se_ui_gem);
    const int balance = SaveLoader::Inst->Get_FreeGemData();
    HeaderUIMod_FreeGem(balance, std::min(delta, balance));
}

void UI_HeaderManager::DelaySpawnAddStamina() {
    // Nothing waits for this flight. The stamina number moves by itself, through staminaChanged
    // and HeaderUIMod_Stamina.
    FlyIcons(pf_SuckedStamina, staminaPosObj->Position(), Sounds().se_ui_stamina);
}

void UI_HeaderManager::PushStaminaIcon() { UI_PurchaseStamina::Inst->InitShow(); }

void UI_HeaderManager::PushGemIcon() { Log("Todo:(ジェム購入画面表示) ショップ画面を開く"); }

void UI_HeaderManager::PushCoinIcon() { Log("Todo:(コイン購入画面表示) ショップ画面を開く"); }

void UI_HeaderManager::ShowStamina(int value) {
    staminaText->SetText(fmt::format("{} / {}", value, StaminaManager::GetMaxStamina()));
}

void UI_HeaderManager::Count(int endValue, int delta, const std::function<void(int)>& show) {
    // The starting value is written before the tween begins, so the text doesn't depend on when
    // the tween makes its first step. An end of 80 with a delta of -20 starts at 100 and counts
    // down.
    show(endValue - delta);
    TweenValue(*this, endValue - delta, endValue, animationTime_countUp, show);
}

// Finishes after the last icon has had its flight time, which is what lets the coin and gem
// callers start counting then. The waits add up to 40 + 10 * 30 + 1000 = 1340 ms, whatever the
// amount gained.
Task<> UI_HeaderManager::FlyIcons(Template icon, Vec2 target, const QXAudio2D_ClipSO* sound) {
    co_await Delay(kFirstIconDelayMs);
    for (int i = 0; i < kIconCount; ++i) {
        co_await Delay(kIconIntervalMs);
        Node& flying = Instantiate(icon, &*instItemPosObj);
        const int x = RandomSource::Cosmetic().Range(-kIconSpread, kIconSpread);
        const int y = RandomSource::Cosmetic().Range(-kIconSpread, kIconSpread);
        // Each icon starts at a random offset around instItemPosObj, up to 200 units along each
        // axis, so that the ten don't lie on top of each other.
        RectTransform::Of(flying).At(instItemPosObj->LocalPosition() + Vec2(float(x), float(y)));
        flying.GetComponent<UI_SuckedItem>()->Show(target);
        SoundCont::Inst->PlaySE(sound);
    }
    co_await Delay(kFlightMs);
}

}  // namespace duskrun
