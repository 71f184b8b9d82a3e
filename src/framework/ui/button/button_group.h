#pragma once

#include <optional>
#include <vector>

#include "framework/ui/button/button.h"

namespace duskrun {

/// Takes over how the buttons below it come and go: one after another, or with intros that ripple through a menu.
/// Switching the group on or off switches every button. Its waits are milliseconds of scaled time.
class QXButtonGroup : public Component {
public:
    struct DelayTime {
        int first = 0;
        int each = 0;

        int Sum(int i) const { return first + i * each; }
        bool IsRequested() const { return first > 0 || each > 0; }
    };

    bool excludeInactive = true;
    /// When each button is shown.
    int firstDelay_Active = 0, eachDelay_Active = 0;
    /// How long each stays in `First`.
    int firstDelay_FirstTransition = 0, eachDelay_FirstTransition = 0;
    /// When each turns to `Disable`.
    int firstDelay_Disabled = 0, eachDelay_Disabled = 0;

    std::vector<Ref<QXButton>> buttons;

    /// Collects the buttons and fixes the delays. Only the first call acts.
    void Init();
    /// Takes in a button that was made later. True when the group now drives its appearance.
    bool Add(QXButton& button);
    /// Stops a staggered run where it is.
    void TryCancel();
    void CTSDispose(bool cancel);

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { TryCancel(); }

    int Count() const { return static_cast<int>(buttons.size()); }
    void ScheduleLateIntro(QXButton& button);
    Task<> DelayActive(CancelToken token, bool noWait, int firstIndex);
    Task<> DelayDeisable(CancelToken token);

    DelayTime delayTimeActive_, delayTimeAnim_, delayTimeDisable_;
    /// Present during a staggered run.
    std::optional<CancelSource> cts_;
    int currentFirstAnimIndex_ = -1;
    /// The game time at which the intro of the next button to join may end.
    double nextDelayTime_ = 0;
    bool inited_ = false;
};

}  // namespace duskrun
