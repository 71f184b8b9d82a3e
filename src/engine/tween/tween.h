#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/task/wait.h"
#include "engine/tween/ease.h"

namespace duskrun {

class Timeline;

enum class LoopType : std::uint8_t { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

/// When a tween advances: with the other tweens, after the late update, with each physics step, or only by `Advance`.
enum class UpdateType : std::uint8_t { Normal, Late, Fixed, Manual };

/// A handle to a change over time. The change starts by itself, goes on whether or not the handle is kept, and ends
/// silently when its target is destroyed. An empty or finished handle ignores every call. Times are in seconds.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    /// `begin` is called once, after the delay; `apply` then gets the eased progress from 0 to 1.
    Tween(const Object& target, float seconds, Callback begin, std::function<void(float)> apply);

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on while the time scale is 0. Inside a sequence, the sequence decides.
    Tween Unscaled(bool unscaled = true) const;
    Tween SetUpdateType(UpdateType type) const;
    /// Stays after completing, so that it can be restarted.
    Tween KeepAfterCompletion() const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// After each loop.
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Neither killed nor, unless it is kept, completed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With all its loops, without its delay.
    float Duration() const;

    /// Stops it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to the end, with callbacks. An endless tween cannot, and goes on.
    void Complete() const;
    void Advance(float seconds) const;
    void Pause() const;
    void Play() const;
    /// Back to its start values, paused.
    void Rewind() const;
    void Restart() const;

    /// Until it completes or is killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    explicit Tween(std::shared_ptr<Timeline> timeline);

    std::shared_ptr<Timeline> timeline_;
};

/// Tweens, pauses and callbacks on one time line. What it is given no longer runs by itself, so set that up first.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It ends silently when `owner` is destroyed. Its ease is linear.
    explicit Sequence(const Object& owner);

    /// After all that it holds so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

/// The scaled time at the latest step of the normal tweens that has begun. A normal tween made now has run, at any
/// later step, that step's `Time::Elapsed()` minus this, so what works a change out from its age instead of tweening
/// it counts the same age as a tween would, to the bit: both add up float frame times in a double, which stays exact
/// for months of play.
double TweenClock();

/// Kills the tweens and sequences of this target, apart from those inside a sequence.
void KillTweens(const Object& target);

/// Like `Lerp`, but exact at the end; whole numbers are rounded.
template <class T>
T Interpolate(const T& from, const T& to, float t) {
    if (t == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llround(double(from) + (double(to) - double(from)) * t));
    } else {
        return Lerp(from, to, t);
    }
}

/// Takes a number, a `Vec2` or a `Color` from what `get` answers when the tween begins to `to`.
template <class T>
Tween TweenTo(const Object& target, std::type_identity_t<std::function<T()>> get,
              std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return Tween(
        target, seconds, [from, get = std::move(get)] { *from = get(); },
        [from, to, set = std::move(set)](float t) { set(Interpolate(*from, to, t)); });
}

template <class T>
Tween TweenValue(const Object& target, T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set) {
    return Tween(target, seconds, {}, [from, to, set = std::move(set)](float t) { set(Interpolate(from, to, t)); });
}

/// For a field of the target itself.
template <class T>
Tween TweenField(const Object& target, T& field, std::type_identity_t<T> to, float seconds) {
    return TweenTo<T>(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace duskrun
