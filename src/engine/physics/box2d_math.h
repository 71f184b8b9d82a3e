#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace duskrun {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(const b2Vec2& vector) { return {vector.x, vector.y}; }

/// Box2D aborts on any other vector.
inline bool IsFinite(Vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }

}  // namespace duskrun
