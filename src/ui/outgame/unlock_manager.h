#pragma once

#include <string>
#include <vector>
#include "engine/render/sprite.h"
#include "framework/singleton.h"

namespace duskrun {

class ClipPlayer;
class Image;
class QXButton;
class Text;

/// A control that opens with the player's progress: its id in the save, and when it opens.
struct UnlockRule {
    const char* id;
    bool (*isMet)();
};

extern const UnlockRule UI_UnlockEquip, UI_UnlockEvolve, UI_UnlockShop, UI_UnlockFirstPurchase, UI_UnlockPatrol,
    UI_UnlockPremiumPass, UI_UnlockStartDash7DayMission, UI_UnlockChallenge, UI_UnlockMission, UI_UnlockDailyShop,
    UI_UnlockQuickPatrol, UI_UnlockDailySale, UI_UnlockDailyEvent;

/// The lock of a control. It sits on a wrapper above the control, because every check switches its node on.
class UI_UnlockBase : public Component {
public:
    UnlockRule rule;
    /// The control's icon, whose picture the popup shows too.
    Ref<Image> unlockButtonIconImage;
    /// Without one, the whole control is hidden while it is locked.
    Ref<Node> lockIconObj;
    Ref<QXButton> button;
    bool dontShowUnlockAnim = false;
    /// Keeps it locked for good.
    bool isHide = false;

    explicit UI_UnlockBase(const UnlockRule& unlockRule) : rule(unlockRule) {}

    bool IsUnlocked() const;
    bool CanUnlock() const { return !IsUnlocked() && !isHide && rule.isMet(); }
    bool TryUnlock();
    /// Shows it locked or open, as the save has it.
    void InitUnlock();

private:
    void SetLock(bool locked);
};

/// Opens controls and stages one at a time, each with a popup whose closing looks for the next.
class UnlockManager : public SingletonComponent<UnlockManager> {
public:
    Ref<Node> enableObj;
    Ref<ClipPlayer> anim;
    Ref<Image> unlockTargetImage;
    Ref<Text> unlockText;
    std::vector<Ref<UI_UnlockBase>> ui_UnlockBases;

    void UnlockCheck();
    void DoUnlockPlayAnim(Sprite picture, std::string text);
    void PushClose() { UnlockCheck(); }
    void PlayUnlockSE();

    // For developers. Neither touches the stages.
    void LockAll();
    void UnLockAll();

private:
    void OnSingletonAwake() override {}
    void OnStart() override { UnlockCheck(); }

    void RefreshControls();
    bool TryUnlockStage();
};

}  // namespace duskrun
