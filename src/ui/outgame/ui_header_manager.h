#pragma once

#include "engine/scene/template.h"
#include "engine/task/task.h"
#include "framework/singleton.h"

namespace duskrun {

class Image;
class QXAudio2D_ClipSO;
class Text;

/// The rank and the wallet, along the top of the home scene. It follows the save's events.
class UI_HeaderManager : public SingletonComponent<UI_HeaderManager> {
public:
    Template pf_SuckedCoin, pf_SuckedGem, pf_SuckedStamina;
    /// Where the flying icons arrive, and around what they start.
    Ref<Node> coinPosObj, gemPosObj, staminaPosObj, instItemPosObj;
    float animationTime_countUp = 1;
    Ref<Image> image_rankGauge;
    Ref<Text> rankText, staminaText, recoveryTimeText, gemText, coinText;

    /// Redraws every value from the save.
    void Initialize();

    // These count from `endValue - delta` to `endValue`.
    void HeaderUIMod_Stamina(int endValue, int delta);
    void HeaderUIMod_FreeGem(int endValue, int delta);
    void HeaderUIMod_Coin(int endValue, int delta);

    // These fly icons into the header. Coins and gems then count to whatever the wallet holds by that time.
    Task<> DelaySpawnAddCoin(int delta);
    Task<> DelaySpawnAddGem(int delta);
    void DelaySpawnAddStamina();

    void PushStaminaIcon();
    void PushGemIcon();
    void PushCoinIcon();

private:
    void OnSingletonAwake() override;
    void OnStart() override { Initialize(); }
    void OnUpdate() override;

    void ShowStamina(int value);
    void Count(int endValue, int delta, const std::function<void(int)>& show);
    Task<> FlyIcons(Template icon, Vec2 target, const QXAudio2D_ClipSO* sound);
};

}  // namespace duskrun
