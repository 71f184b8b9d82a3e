#pragma once

#include "engine/render/debug_lines.h"

namespace duskrun::DrawArrow {

inline constexpr Color kGizmoColor{0, 0, 1, 1};

/// An arrow of debug lines from `pos` to `pos + direction`. The angle is in degrees.
inline void ForGizmo(Vec2 pos, Vec2 direction, float arrowHeadLength, float arrowHeadAngle) {
    const Vec2 tip = pos + direction;
    DebugLines::Line(pos, tip, kGizmoColor);
    for (const float angle : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
        DebugLines::Line(tip, tip + Rotated(Normalized(direction), angle) * arrowHeadLength, kGizmoColor);
    }
}

}  // namespace duskrun::DrawArrow
