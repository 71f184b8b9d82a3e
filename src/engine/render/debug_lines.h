#pragma once

#include "engine/core/math.h"

namespace duskrun {

class DrawList;

/// Thin lines in the world for developers, drawn over it. Each lasts for the frame it was added in.
class DebugLines {
public:
    static void Line(Vec2 from, Vec2 to, Color color);
    static void Box(const Rect& rect, Color color);
    static void Circle(Vec2 centre, float radius, Color color);

    static void Clear();
    static void Draw(DrawList& list, const Affine& worldToPixels);
};

}  // namespace duskrun
