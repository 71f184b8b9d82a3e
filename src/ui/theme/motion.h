#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Small movements that bring a screen to life. All run on unscaled time, and scale or turn about the node's pivot.

namespace duskrun::theme {

/// Springs the node from nothing to its full size, now.
Tween PopIn(Node& node, float delaySeconds = 0);
/// The same, each time the node is shown.
void PopInWhenShown(Node& node, float delaySeconds = 0);
/// A quick swell, for a number that has just changed.
Tween Bump(Node& node, float amount = 0.2f);

// These go on for as long as the node is shown. Disable the component that they answer to stop them.

Component& Pulse(Node& node, float amount = 0.06f, float periodSeconds = 1.1f);
/// Bobs up and down. Not for the direct child of a layout, which would put it back.
Component& Float(Node& node, float height = 12, float periodSeconds = 2.4f);
Component& Spin(Node& node, float degreesPerSecond = -20);

}  // namespace duskrun::theme
