#pragma once

#include "engine/core/math.h"

namespace duskrun {

/// The way that the bot should walk now, from what lies around the hero: a unit vector, or zero to stand.
Vec2 ChooseHeading(Vec2 lastHeading);

}  // namespace duskrun
