#pragma once

#include <functional>

#include "engine/physics/outline.h"

class b2Shape;

namespace duskrun {

/// Calls `visit` with each of the Box2D shapes that together fill the outline; with none when it is empty.
void ForEachSolidShape(const Outline& outline, const std::function<void(const b2Shape&)>& visit);

}  // namespace duskrun
