#pragma once

#include "engine/core/time.h"
#include "engine/task/wait.h"

namespace duskrun {

/// Ends after the delay, in scaled time, or as soon as the condition holds.
inline Wait DelaySkippable(int milliseconds, std::function<bool()> condition) {
    const double end = Time::Elapsed() + milliseconds / 1000.0;
    return WaitUntil([end, condition = std::move(condition)] { return Time::Elapsed() >= end || condition(); });
}

}  // namespace duskrun
