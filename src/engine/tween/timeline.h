#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace duskrun {

/// The working state behind a `Tween` or `Sequence` handle. A sequence is a timeline with parts.
class Timeline {
public:
    Timeline(const Object& target, float seconds) : target(&target), seconds(seconds) {}

    Ref<const Object> target;
    /// One loop.
    float seconds;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    UpdateType updateType = UpdateType::Normal;
    bool unscaled = false;
    bool kept = false;
    bool paused = false;
    bool nested = false;
    float lastAppendedAt = 0;
    Tween::Callback begin, onStart, onUpdate, onStepComplete, onComplete;
    std::function<void(float)> apply;

    void AddPart(float at, std::shared_ptr<Timeline> part);
    /// With all its loops; an endless one counts as very long.
    double TotalSeconds() const;
    bool IsAlive() const { return !killed_ && target; }
    bool IsKilled() const { return killed_; }
    bool IsComplete() const { return complete_; }

    void Advance(float delta);
    void Complete();
    void Rewind();
    void Kill();
    /// Cancelled when it completes or is killed.
    CancelToken EndToken();
    /// Lets go of the callbacks of a dead timeline, which may well hold a handle to it.
    void Release();

private:
    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    /// A callback may kill or rewind the outermost timeline; the update that called it then goes no further.
    struct Update {
        const Timeline& outermost;
        int rewinds;
        bool IsInterrupted() const { return outermost.killed_ || outermost.rewinds_ != rewinds; }
    };

    void SeekGuarded(double time);
    void Seek(double time, const Update& update);
    void Show(double position, const Update& update);
    void Reset();
    void SignalEnd();

    std::vector<Part> parts_;
    std::optional<CancelSource> ended_;
    /// Counts the delay too.
    double elapsed_ = 0;
    double shown_ = 0;
    int loop_ = 0;
    int rewinds_ = 0;
    bool begun_ = false;
    bool running_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace duskrun
