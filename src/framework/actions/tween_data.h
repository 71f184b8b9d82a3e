#pragma once

#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "framework/actions/conditions.h"

namespace duskrun {

/// An extra setting for each tween that a record makes.
class IOption {
public:
    virtual ~IOption() = default;
    virtual void Apply(const Tween& tween) const = 0;
};

namespace Data_Tweens {

struct NONE final : IOption {
    static constexpr std::string_view Title = "NONE";

    void Apply(const Tween&) const override {}
};

struct Delay final : IOption {
    /// Whole seconds, unlike the other times of the action framework.
    int DelayTime;

    explicit Delay(int seconds = 0) : DelayTime(seconds) {}
    void Apply(const Tween& tween) const override { tween.SetDelay(static_cast<float>(DelayTime)); }
};

}  // namespace Data_Tweens

/// How to tween a `T` for the events that its condition matches.
template <class T>
struct Data_Tween : Data_Condition {
    int MSec = 300;
    /// Otherwise it starts from the target's value.
    bool UseStartValue = false;
    T StartValue = T{} * 0.0f;
    /// Otherwise it ends at the value that the target had when the play began.
    bool UseEndValue = true;
    T EndValue = T{} * 0.0f;
    duskrun::Ease Ease = duskrun::Ease::OutQuad;
    float Overshoot = kDefaultOvershoot;
    float Period = 0;
    std::vector<std::shared_ptr<const IOption>> Options;

    float Duration() const { return static_cast<float>(MSec) / 1000; }

    // For tools.
    static constexpr std::string_view StartValueExplain = "(変更しない)";
    static constexpr std::string_view EndValueExplain = "(開始時の値)";
    bool UsePeriod() const { return (Ease >= Ease::InElastic && Ease <= Ease::InOutElastic) || Ease >= Ease::Flash; }
    bool UseOvershoot() const { return UsePeriod() || (Ease >= Ease::InBack && Ease <= Ease::InOutBack); }
};

/// What cancelling a play does to its tween. The task ends as cancelled in the modes that say so, otherwise normally.
enum class TweenCancelBehaviour {
    Kill,
    KillWithCompleteCallback,
    Complete,
    CompleteWithSequenceCallback,
    CancelAwait,
    KillAndCancelAwait,
    KillWithCompleteCallbackAndCancelAwait,
    CompleteAndCancelAwait,
    CompleteWithSequenceCallbackAndCancelAwait,
};

/// Ends with the tween, or as `onCancel` says when the token is cancelled first.
Task<> AwaitTween(Tween tween, TweenCancelBehaviour onCancel, CancelToken ct);

template <class T>
struct QXAction_Tween_SO {
    std::vector<Data_Tween<T>> Array;
    duskrun::TweenCancelBehaviour TweenCancelBehaviour = duskrun::TweenCancelBehaviour::Kill;

    /// The first entry whose condition matches; null if none does.
    const Data_Tween<T>* Evaluate(const StateEventData& data) const {
        for (const Data_Tween<T>& entry : Array) {
            if (entry.Condition && entry.Condition->IsMatch(data)) return &entry;
        }
        return nullptr;
    }
};

using QXAction_Tint_SO = QXAction_Tween_SO<Color>;

}  // namespace duskrun
