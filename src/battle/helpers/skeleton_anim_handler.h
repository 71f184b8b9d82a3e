#pragma once

#include "engine/scene/node.h"

namespace duskrun {

class ClipPlayer;

enum class AnimState { Idle, Move, Attack };

/// Keeps the `ClipPlayer` of its node on the looping clip that is named like the state: "Idle", "Move" or "Attack".
class SkeletonAnimHandler : public Component {
public:
    /// The state that is playing already goes on undisturbed.
    void SetAnimation(AnimState animState);

private:
    void OnCreate() override;

    Ref<ClipPlayer> skeleton;
};

}  // namespace duskrun
