#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class ClipPlayer;

/// Steps the `ClipPlayer` of its node only a few times a second, each at its own moment, which makes a crowd cheap.
class AnimatorFPSController : public Component {
public:
    int fps = 6;

    /// Its owner calls this every frame.
    void Advance(float dt);
    void InitializeThresholdTime() { InitializeThresholdTime(fps); }
    void InitializeThresholdTime(int setFPS);

private:
    void OnCreate() override;

    Ref<ClipPlayer> _animator;
    float _thresholdTime = 0;
    float _skippedTime = 0;
};

}  // namespace duskrun
