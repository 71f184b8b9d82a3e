#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class QXButton;
class QXButtonGroup;
class QXTween;
class QXTweenGroup;
class QXTweenSequence;
class QXTweenSeq_Button;
class QXTweenSeq_ButtonGroup;
class QXTweenSeq_Callback;
class QXTweenSeq_Interval;
class QXTweenSeq_Tween;
class QXTweenSeq_TweenGroup;

/// One step of a `QXTweenSequence`. The kinds are in steps.h and branches.h.
class QXSTSequence : public Component {
public:
    virtual void Init() {}
    /// Shows or hides what the step acts on.
    virtual void SetActiveBySeq(bool flg) = 0;
    /// The next step follows when this ends.
    virtual Task<> Run(QXTweenSequence& /*parent*/, CancelToken /*token*/) { return {}; }
};

/// A script of UI steps: the step components on its object, played in their order. Each play takes a priority from one
/// rising counter, so that it overrides the tweens and buttons of the plays before it. Times are scaled milliseconds.
class QXTweenSequence : public Component {
public:
    /// Flags, applied in the order enable, show, hide, disable.
    enum QXButtonState : unsigned { None = 0, Enable = 1, Disable = 2, Active = 4, Inactive = 8 };
    /// The first raises the counter and the second only reads it. The last two keep the previous play's priority.
    enum class PriorityMode {
        以前の命令はスキップ,
        以前の命令を受け付ける,
        プレイ時に他を強制中止,
        プレイ時に他を即完了
    };
    using Steps = std::vector<Ref<QXSTSequence>>;

    static inline int StaticPriority = std::numeric_limits<int>::min();

    bool autoPlay = false;
    /// Before the first step of every list, nested ones included.
    int delay = 0;
    /// Hides every step's target until its turn.
    bool inactiveOnPlay = false;
    std::string tweenState = "Exit";
    QXButtonState buttonState = Disable;
    bool stopThisSequence_OnDisable = false;
    PriorityMode priorityMode = PriorityMode::以前の命令はスキップ;
    /// Of the present play.
    int priority = 0;

    /// Cancels the play before it.
    void Play();
    /// With `noCancel` the play goes on, and can no longer be stopped.
    void Stop(bool noCancel = false);
    bool IsPlaying() const { return CTS.has_value(); }

    Task<> AsyncPlay(CancelToken token);
    Task<> AsyncPlay(Steps steps, CancelToken token);

    QXTweenSeq_Tween& AddPlayTween(QXTween& tween);
    QXTweenSeq_TweenGroup& AddPlayGroup(QXTweenGroup& group);
    QXTweenSeq_Button& AddPlayButton(QXButton& button);
    QXTweenSeq_ButtonGroup& AddPlayButtonGroup(QXButtonGroup& group);
    QXTweenSeq_Interval& AddInterval(int duration);
    QXTweenSeq_Callback& AddCallback(std::function<void()> listener);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }
    Task<> AutoPlay();

    std::optional<CancelSource> CTS;
    bool firstAutoPlay = true;
};

constexpr QXTweenSequence::QXButtonState operator|(QXTweenSequence::QXButtonState a, QXTweenSequence::QXButtonState b) {
    return static_cast<QXTweenSequence::QXButtonState>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace duskrun
