/*
 * Runs the countdown in which a dead hero can be revived, and takes the price. initialzieActivate
 * resets the offer, picks the currency and starts the clock after a short wait. From then on
 * OnUpdate counts down to TimeUp_ToGameOver, while a payment or a watched ad ends in
 * Revival_GameRestart.
 */
#include "ui/battle/ui_revival.h"

#include "battle/run/game_watcher.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/sound/sound_cont.h"

namespace duskrun {
namespace {

// Indexed by the value of ItemType, so the order must match the enum.
constexpr std::array kItemTypeNames{"RevivalCoin", "Gem"};

void Tick() { SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::timerCount); }

}  // namespace

Task<> UI_Revival::initialzieActivate() {
    restTimer_m = timerMax;
    restTimer_s = 1;
    isTimerStart = isButtonActivate = isTimerStop = false;
    ShowTime();
    ShowPrice();
    GetNode().SetActive(true);
    mainUI->SetActive(true);
    AD_pushCount = 0;

    // The offer is already visible during this wait. The pay button ignores presses until
    // isButtonActivate is set, but the ad button has no such check, so the offer can be over
    // before the wait is.
    co_await DelayUnscaled(waitTime_timerStart);
    if (!GetNode().IsActive()) co_return;  // the ad has revived him already
    isTimerStart = isButtonActivate = true;
    Tick();
}

void UI_Revival::ShowPrice() {
    const int coins = SaveLoader::Inst->Get_RevivalCoinData(), gems = SaveLoader::Inst->Get_FreeGemData();
    // Coins go first whenever there are enough of them. Gems are chosen even if they fall short
    // too, and then their price shows in red.
    setItemType = coins < requredRCoinCount ? ItemType::Gem : ItemType::RevivalCoin;
    Log("RCoin:{0} / setItem:{1}", coins, kItemTypeNames.at(static_cast<size_t>(setItemType)));

    const bool paysGems = setItemType == ItemType::Gem;
    obj_playerGem->SetActive(paysGems);
    obj_inButton_gem->SetActive(paysGems);
    obj_inButton_RCoin->SetActive(!paysGems);
    tmp_playerGem->SetText(std::to_string(gems));
    tmp_inButton_gem->SetText(std::to_string(requiredGemCount));
    tmp_inButton_gem->color = gems < requiredGemCount ? Color::Red() : Color::White();
    // The price comes first, then the stock: with 3 coins it reads "1 / 3".
    tmp_inButton_Rcoin->SetText(fmt::format("{0} / {1}", requredRCoinCount, coins));
}

void UI_Revival::ShowTime() {
    image_timer_1S->fillAmount = Clamp01(restTimer_s);
    tmp_timer->SetText(std::to_string(restTimer_m));
}

void UI_Revival::OnUpdate() {
    if (!isTimerStart || isTimerStop || restTimer_m <= 0) return;
    // The wall clock's time: a slow phone's long frames must not stretch the offer.
    restTimer_s -= Time::RealDelta();
    if (restTimer_s <= 0) {
        Tick();
        // The last second is not refilled, so the ring ends empty. With restTimer_m at 0 the check
        // at the top stops later updates, and the time runs out only once.
        if (--restTimer_m > 0) restTimer_s = 1;
    }
    ShowTime();
    if (restTimer_m <= 0) TimeUp_ToGameOver();
}

void UI_Revival::TimeUp_ToGameOver() {
    mainUI->SetActive(false);
    GameWatcher::Inst->GameOverToResult(false);
}

void UI_Revival::OnClickCallBack_UseGem() {
    if (!isButtonActivate || isTimerStop) return;
    SaveLoader& save = *SaveLoader::Inst;
    if (setItemType == ItemType::RevivalCoin) {
        if (save.Get_RevivalCoinData() < requredRCoinCount) return;
        save.Save_RevivalCoinChange(-requredRCoinCount);
    } else {
        if (save.Get_FreeGemData() < requiredGemCount) return;
        save.Save_FreeGemChange(-requiredGemCount, true);
    }
    // Set once the price is paid, so that a second press cannot pay again. Only the next offer
    // clears it.
    isTimerStop = true;
    Revival_GameRestart(false);
}

void UI_Revival::OnClickCallBack_WatchAD() {
    if (!AdManager::Inst) {
        Revival_GameRestart(false);
        return Log("No advertising service is present.");
    }
    // Only the first press in each offer is reported, however often the player tries.
    if (std::exchange(AD_pushCount, 1) == 0 && AnalyticsManager::Inst) {
        AnalyticsManager::Inst->SendEvent_Revive_select_content(GameWatcher::Inst->AnalyticsParameters());
    }
    // The clock is held only if an ad is ready. Otherwise the countdown goes on.
    if (AdManager::Inst->IsRewardAdReady()) isTimerStop = true;
    const auto reward = [this] {
        Revival_GameRestart(true);
        Log("AD is Fin -->> ToRevival");
    };
    AdManager::Inst->ShowRewardAd(this, reward, RewardAdType::Continue);
}

void UI_Revival::Revival_GameRestart(bool isWatchAd) {
    if (isWatchAd && AnalyticsManager::Inst) {
        AnalyticsManager::Inst->SendEvent_Revive_view_promotion(GameWatcher::Inst->AnalyticsParameters());
    }
    isTimerStart = false;
    GetNode().SetActive(false);
    GameWatcher::Inst->Revival_ToGameRestart(1);
}

}  // namespace duskrun
