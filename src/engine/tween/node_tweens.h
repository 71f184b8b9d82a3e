#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

// Tweens of a node's transform. The node is their target.

Tween TweenPosition(Node& node, Vec2 to, float seconds);
Tween TweenLocalX(Node& node, float to, float seconds);
Tween TweenLocalY(Node& node, float to, float seconds);
/// Relative to where it is when the tween begins.
Tween TweenLocalMoveBy(Node& node, Vec2 offset, float seconds);

Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);

/// Local rotation, straight through the numbers: from 0 to 720 is two turns.
Tween TweenRotation(Node& node, float toDegrees, float seconds);
Tween TweenRotateBy(Node& node, float degrees, float seconds);

}  // namespace duskrun
