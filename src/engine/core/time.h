#pragma once

#include <cstdint>

namespace duskrun {

/// The game's time, in seconds, as it stands for this frame.
class Time {
public:
    /// The length of a physics step.
    static constexpr float kFixedDelta = 0.02f;
    /// A longer frame counts as this long, so that a stall does not throw everything across the field.
    static constexpr float kMaxDelta = 0.1f;

    /// The frame's scaled time; during a physics step, the step's length.
    static float Delta() { return state_.inFixedStep ? kFixedDelta : state_.delta; }
    static float UnscaledDelta() { return state_.unscaledDelta; }
    /// The frame's real length, however long: for what must keep pace with the wall clock, such as a countdown.
    static float RealDelta() { return state_.realDelta; }
    static double Elapsed() { return state_.elapsed; }
    static double UnscaledElapsed() { return state_.unscaledElapsed; }
    static std::int64_t Frame() { return state_.frame; }
    /// How far the frame is past the last physics step, from 0 to 1 steps.
    static float StepFraction() { return static_cast<float>(state_.unstepped / kFixedDelta); }
    static bool InFixedStep() { return state_.inFixedStep; }

    static float Scale() { return state_.scale; }
    /// Counts from the next frame, but 0 also cancels the physics steps that are left of this one.
    static void SetScale(float scale) { state_.scale = scale; }

private:
    friend class World;

    struct State {
        float scale, delta, unscaledDelta, realDelta;
        double elapsed, unscaledElapsed, unstepped;
        std::int64_t frame;
        bool inFixedStep;
    };
    static constexpr State kAtStart{.scale = 1};
    static inline State state_ = kAtStart;
};

}  // namespace duskrun
