/*
 * Disables the node's ClipPlayer and steps it by hand with saved-up frame time.
 */
#include "battle/helpers/animator_fps_controller.h"

#include "engine/anim/clip_player.h"
#include "engine/core/random_source.h"

namespace duskrun {

void AnimatorFPSController::OnCreate() {
    _animator = GetComponent<ClipPlayer>();
    _animator->SetEnabled(false);
    InitializeThresholdTime();
}

void AnimatorFPSController::InitializeThresholdTime(int setFPS) {
    _thresholdTime = 1 / static_cast<float>(setFPS);
    // A random debt of up to one step delays the first one, so controllers started together do not
    // all step in the same frame.
    _skippedTime -= RandomSource::Cosmetic().Range(0.0f, _thresholdTime);
}

void AnimatorFPSController::Advance(float dt) {
    _skippedTime += dt;
    // Passes on the whole sum, not just the threshold, so no time is lost.
    if (_skippedTime >= _thresholdTime) _animator->Advance(std::exchange(_skippedTime, 0.0f));
}

}  // namespace duskrun
