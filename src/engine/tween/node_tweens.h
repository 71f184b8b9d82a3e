#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

// Tweens of a node's transform. The node is their target.

Tween TweenPosition(Node& node, Vec2 to, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 to, float seconds);
Tween TweenLocalX(Node& node, float to, float seconds);
Tween TweenLocalY(Node& node, float to, float seconds);
/// Relative to where it is when the tween begins.
Tween TweenLocalMoveBy(Node& node, Vec2 offset, float seconds);
/// To a world position, in arcs of this height.
Tween TweenJump(Node& node, Vec2 to, float height, int jumps, float seconds);

Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);

/// Local rotation, straight through the numbers: from 0 to 720 is two turns.
Tween TweenRotation(Node& node, float toDegrees, float seconds);
Tween TweenRotateBy(Node& node, float degrees, float seconds);

/// Swings the scale by up to `punch` and settles where it began.
Tween TweenPunchScale(Node& node, Vec2 punch, float seconds, int swings = 3);
/// Rattles the local position by up to `strength` and settles where it began.
Tween TweenShake(Node& node, Vec2 strength, float seconds, int swings = 10);

}  // namespace duskrun
