/*
 * Moves a timeline to a point in time. Advance adds up the time, SeekGuarded deals with failure
 * and the end, Seek steps through the loops and calls the callbacks, and Show applies the progress
 * or seeks the parts. Parts run through the same Seek, and the Update of the outermost timeline
 * goes down with them, so that a kill or rewind stops the whole descent.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

#include "engine/core/log.h"

namespace duskrun {
namespace {

constexpr double kRoundingSlack = 1e-6;
constexpr double kEndlessSeconds = 1e7;

}  // namespace

void Timeline::AddPart(float at, std::shared_ptr<Timeline> part) {
    // The delay is folded into the start, since Seek knows none: at 1 with a delay of 0.5, a part
    // of 2 s starts at 1.5 and ends at 3.5.
    const double start = double{at} + part->delay;
    part->nested = true;
    seconds = std::max(seconds, static_cast<float>(start + part->TotalSeconds()));
    parts_.insert(std::ranges::upper_bound(parts_, start + kRoundingSlack, {}, &Part::start), {start, std::move(part)});
}

double Timeline::TotalSeconds() const { return loops < 0 ? kEndlessSeconds : double{seconds} * loops; }

void Timeline::Advance(float delta) {
    if (paused || complete_ || delta <= 0) return;
    elapsed_ += delta;
    if (elapsed_ + kRoundingSlack >= delay) SeekGuarded(std::max(elapsed_ - delay, 0.0));
}

void Timeline::Complete() {
    if (loops >= 0 && !complete_) SeekGuarded(TotalSeconds());
}

void Timeline::SeekGuarded(double time) {
    const bool succeeded = Guarded("tween", [&] { Seek(time, {*this, rewinds_}); });
    if (!succeeded || (complete_ && !kept)) {
        Kill();
    } else if (complete_) {
        SignalEnd();
    }
}

void Timeline::Seek(double time, const Update& update) {
    const auto call = [&](const Tween::Callback& callback) {
        if (callback && !update.IsInterrupted()) callback();
        return !update.IsInterrupted();
    };
    running_ = true;
    if (!std::exchange(begun_, true) && !(call(onStart) && call(begin))) return;

    // The slack grows with the time, because a sequence's length is a float.
    const bool ends = loops >= 0 && time + kRoundingSlack * (1 + time) >= TotalSeconds();
    // With 3 loops of 2 s, time 5 is in loop 2. Time 6 stays in loop 2, shown at its full length,
    // and not at the start of a loop 3.
    const int loop = ends ? std::max(loops - 1, 0) : seconds > 0 ? static_cast<int>(time / seconds) : 0;
    const auto facing = [&](double position) {
        return loopType == LoopType::Yoyo && loop_ % 2 == 1 ? seconds - position : position;
    };
    // A long frame may pass several loops; each is shown at its end, so that no part or callback
    // is skipped.
    for (; loop_ < loop; ++loop_) {
        Show(facing(seconds), update);
        if (!call(onStepComplete)) return;
        if (loopType == LoopType::Yoyo) continue;
        std::for_each(parts_.rbegin(), parts_.rend(), [](const Part& part) { part.timeline->Reset(); });
        shown_ = 0;
    }
    // Matters when a sequence runs backward and seeks this part to an earlier loop.
    loop_ = loop;
    Show(facing(ends ? seconds : time - double{seconds} * loop), update);
    if (!call(onUpdate)) return;

    const bool wasComplete = std::exchange(complete_, ends);
    if (ends && !wasComplete && call(onStepComplete)) call(onComplete);
}

void Timeline::Show(double position, const Update& update) {
    const float progress = seconds > 0 ? Evaluate(ease, static_cast<float>(position / seconds), overshoot, period) : 1;
    if (apply) return apply(progress);

    if (ease != Ease::Linear) position = double{progress} * seconds;
    const bool forward = position >= std::exchange(shown_, position);
    const double slack = kRoundingSlack * (1 + position);
    for (size_t i = 0; i < parts_.size() && !update.IsInterrupted(); ++i) {
        // Backward, the last part comes first, so that where parts share a property the earliest
        // writes last.
        const auto [start, part] = parts_[forward ? i : parts_.size() - 1 - i];
        if (!part->IsAlive()) continue;
        if (position + slack < start) {
            part->Reset();
        } else if (!forward || !part->complete_) {
            // Going forward, a complete part is left alone and does not write its end value again.
            const double time = position - start;
            part->Seek(time + slack >= part->TotalSeconds() ? part->TotalSeconds() : std::max(time, 0.0), update);
        }
    }
}

void Timeline::Reset() {
    // begun_ stays set, so a second run keeps the start value and does not call onStart again.
    if (!IsAlive() || !std::exchange(running_, false)) return;
    std::for_each(parts_.rbegin(), parts_.rend(), [](const Part& part) { part.timeline->Reset(); });
    if (apply) apply(0);
    shown_ = 0;
    loop_ = 0;
    complete_ = false;
}

void Timeline::Rewind() {
    ++rewinds_;
    elapsed_ = 0;
    Reset();
}

void Timeline::Kill() {
    if (std::exchange(killed_, true)) return;
    for (const Part& part : parts_) part.timeline->Kill();
    SignalEnd();
}

void Timeline::SignalEnd() {
    // Emptied before the cancel, because the waiting tasks resume inside it and may ask for a new
    // token.
    if (auto ended = std::exchange(ended_, std::nullopt)) ended->Cancel();
}

CancelToken Timeline::EndToken() {
    if (!ended_) ended_.emplace();
    return ended_->Token();
}

void Timeline::Release() {
    for (const Part& part : parts_) part.timeline->Release();
    parts_.clear();
    begin = onStart = onUpdate = onStepComplete = onComplete = nullptr;
    apply = nullptr;
}

}  // namespace duskrun
