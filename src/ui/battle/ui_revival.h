#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class Image;
class Text;

/// The offer to a dead hero: five seconds to pay a revival coin, or gems when he has none, or to watch an ad.
class UI_Revival : public Component {
public:
    enum class ItemType { RevivalCoin, Gem };

    Ref<Node> mainUI;
    /// The ring that empties once a second.
    Ref<Image> image_timer_1S;
    Ref<Text> tmp_timer;
    Ref<Node> obj_playerGem, obj_inButton_gem, obj_inButton_RCoin;
    Ref<Text> tmp_playerGem, tmp_inButton_gem, tmp_inButton_Rcoin;
    int timerMax = 5;
    int waitTime_timerStart = 250;
    int requiredGemCount = 50;
    int requredRCoinCount = 1;

    Task<> initialzieActivate();
    void OnClickCallBack_UseGem();
    void OnClickCallBack_WatchAD();
    void Revival_GameRestart(bool isWatchAd);
    void TimeUp_ToGameOver();

private:
    void OnUpdate() override;
    void ShowPrice();
    void ShowTime();

    ItemType setItemType = ItemType::Gem;
    int AD_pushCount = 0;
    /// Whole seconds left, and what is left of the current one.
    int restTimer_m = 0;
    float restTimer_s = 0;
    bool isTimerStart = false;
    bool isButtonActivate = false;
    /// Held while a payment or an ad is under way.
    bool isTimerStop = false;
};

}  // namespace duskrun
