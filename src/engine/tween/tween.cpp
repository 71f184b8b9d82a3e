/*
 * Holds the timelines that run and gives them their time. Making a Tween enters its timeline in
 * the TweenRunner, the handle's copies share that timeline, and the setters change it while it is
 * alive. The runner advances it in the phase of its update type until it is killed or joins a
 * sequence, which then drives it instead. Sequences are built from a running length and the place
 * of the latest append.
 */
#include "engine/tween/tween.h"

#include <array>

#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace duskrun {
namespace {

/// Advances the timelines in the order they were made, so that the newest write wins.
class TweenRunner final : public System {
public:
    // Callbacks may add to this during a pass. The passes go by index up to the count they began
    // with, so a reallocation does no harm and a new timeline has its first turn in a later pass.
    std::vector<std::shared_ptr<Timeline>> timelines;
    /// Whether any timeline has been given each update type. Hardly any is late or fixed, and the pass of a type that
    /// none has would read every timeline only to advance nothing; the normal pass puts the finished ones away.
    std::array<bool, 4> typesInUse{true, false, false, false};
    /// The scaled time of the latest normal pass that has begun. A runner made in the middle of a frame counts that
    /// frame as passed.
    double normalPassTime = Time::Elapsed();

    // A callback may hold a handle to its own timeline, and the two would keep each other in
    // memory.
    ~TweenRunner() override {
        for (const auto& timeline : timelines) timeline->Release();
    }

    void Run(Phase phase) override {
        if (phase == Phase::Tweens) {
            // Set before the timelines advance, so that their callbacks already read the time of
            // this pass.
            normalPassTime = Time::Elapsed();
            Advance(UpdateType::Normal);
        }
        if (phase == Phase::AfterLateUpdate) Advance(UpdateType::Late);
        if (phase == Phase::AfterPhysicsStep) Advance(UpdateType::Fixed);
        if (phase == Phase::SceneUnloading) KillIf([](const Object& target) { return !target.SurvivesLoads(); });
        if (phase == Phase::Quitting) KillIf([](const Object&) { return true; });
    }

    template <class Predicate>
    void KillIf(Predicate matches) {
        for (size_t i = 0, count = timelines.size(); i < count; ++i) {
            Timeline& timeline = *timelines[i];
            // A nested timeline is left to its sequence, whose own target decides. IsAlive comes
            // before matches because it also proves that the target can be dereferenced.
            if (!timeline.nested && timeline.IsAlive() && matches(*timeline.target)) timeline.Kill();
        }
    }

private:
    void Advance(UpdateType type) {
        if (!typesInUse[static_cast<std::size_t>(type)]) return;
        for (size_t i = 0, count = timelines.size(); i < count; ++i) {
            Timeline& timeline = *timelines[i];
            // Its sequence seeks it, and advancing it here as well would count the time twice.
            if (timeline.nested) continue;
            if (!timeline.IsAlive()) {
                // The target may be gone without a call to Kill; this wakes the tasks that await
                // the tween and marks it for removal.
                timeline.Kill();
            } else if (timeline.updateType == type) {
                timeline.Advance(timeline.unscaled && !Time::InFixedStep() ? Time::UnscaledDelta() : Time::Delta());
            }
        }
        // Removal waits until the loop is over, since the indices must hold during it. A nested
        // timeline lives on in the parts of its sequence.
        std::erase_if(timelines, [](const auto& timeline) {
            if (timeline->IsKilled()) timeline->Release();
            return timeline->nested || timeline->IsKilled();
        });
    }
};

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {
    World::Get<TweenRunner>().timelines.push_back(timeline_);
}

Tween::Tween(const Object& target, float seconds, Callback begin, std::function<void(float)> apply)
    : Tween(std::make_shared<Timeline>(target, std::max(seconds, 0.0f))) {
    timeline_->begin = std::move(begin);
    timeline_->apply = std::move(apply);
}

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
    if (IsActive())
        std::tie(timeline_->ease, timeline_->overshoot, timeline_->period) = std::tuple(ease, overshoot, period);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) timeline_->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A negative count loops without end. 0 becomes 1, as the length would otherwise be 0 seconds.
    if (IsActive()) std::tie(timeline_->loops, timeline_->loopType) = std::pair(count == 0 ? 1 : count, type);
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (IsActive()) timeline_->unscaled = unscaled;
    return *this;
}

Tween Tween::SetUpdateType(UpdateType type) const {
    if (!IsActive()) return *this;
    timeline_->updateType = type;
    // The flag is not cleared again, so one late tween is enough to keep the late pass going.
    World::Get<TweenRunner>().typesInUse[static_cast<std::size_t>(type)] = true;
    return *this;
}

Tween Tween::KeepAfterCompletion() const {
    if (IsActive()) timeline_->kept = true;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (IsActive()) timeline_->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (IsActive()) timeline_->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(Callback callback) const {
    if (IsActive()) timeline_->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (IsActive()) timeline_->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return timeline_ && timeline_->IsAlive(); }
bool Tween::IsPlaying() const { return IsActive() && !timeline_->paused && !timeline_->IsComplete(); }
float Tween::Duration() const { return timeline_ ? static_cast<float>(timeline_->TotalSeconds()) : 0; }

// A callback may replace the very handle that these are called on, so they hold the timeline themselves.

void Tween::Kill() const {
    if (const auto timeline = timeline_) timeline->Kill();
}

void Tween::Complete() const {
    if (const auto timeline = timeline_; IsActive()) timeline->Complete();
}

void Tween::Advance(float seconds) const {
    if (const auto timeline = timeline_; IsActive()) timeline->Advance(seconds);
}

void Tween::Pause() const {
    if (timeline_) timeline_->paused = true;
}

void Tween::Play() const {
    if (timeline_) timeline_->paused = false;
}

void Tween::Rewind() const {
    Pause();
    if (IsActive()) timeline_->Rewind();
}

void Tween::Restart() const {
    // A tween that was not kept is killed on completion and cannot restart later. From its own
    // OnComplete it still can: the rewind clears complete_ before SeekGuarded looks at it.
    Rewind();
    Play();
}

Wait Tween::operator co_await() const {
    // A condition that already holds lets the awaiting task go on without a yield.
    if (!IsActive() || timeline_->IsComplete()) return WaitUntil([] { return true; });
    // Completion and a kill both cancel this token, so the task goes on in the same way after
    // either, without an exception. An endless tween is left only by a kill.
    return UntilCancelled(timeline_->EndToken());
}

// Starts with no length and grows with its parts. Linear replaces the default OutQuad, which would
// bend the time of all parts.
Sequence::Sequence(const Object& owner) : Tween(std::make_shared<Timeline>(owner, 0)) { SetEase(Ease::Linear); }

// AppendInterval(0) moves the append point to the current end. After Append of 2 s and Join of 3
// s, both starting at 0, the next Append starts at 3.
Sequence Sequence::Append(const Tween& tween) const { return tween.IsActive() ? AppendInterval(0).Join(tween) : *this; }

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(timeline_->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) timeline_->AddPart(atSeconds, tween.timeline_);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // The append point is where the interval starts: with a length of 3, an interval of 1 makes it
    // 4, a Join then starts at 3 and an Append at 4.
    timeline_->lastAppendedAt = timeline_->seconds;
    timeline_->seconds += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return IsActive() ? AppendInterval(0).InsertCallback(timeline_->seconds, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    // The callback becomes the completion of an empty sequence, which ends as soon as it is
    // reached. A reset clears that, so each Restart loop calls it again.
    return IsActive() ? Insert(atSeconds, Sequence(*timeline_->target).OnComplete(std::move(callback))) : *this;
}

double TweenClock() { return World::Get<TweenRunner>().normalPassTime; }

void KillTweens(const Object& target) {
    World::Get<TweenRunner>().KillIf([&](const Object& other) { return &other == &target; });
}

}  // namespace duskrun
