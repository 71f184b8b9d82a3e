#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "drive/scene_search.h"
#include "engine/ui/rect_transform.h"

namespace duskrun {

/// A point of what `part` draws that lies outside the rectangle of `control`, as far from it as the part reaches:
/// where a finger lands on a badge that stands out past a button's corner. It keeps within the circle that a round
/// badge or a star fills.
inline Vec2 OuterPart(Node& part, Node& control) {
    constexpr float kStep = 0.1f, kRadius = 0.4f;
    ScreenCentre(part);  // settles the layouts
    const Rect pressArea = RectTransform::Of(control).WorldRect();
    const Rect drawn = RectTransform::Of(part).LocalRect();
    const Affine toScreen = part.LocalToWorld();
    std::optional<Vec2> farthest;
    float farthestDistance = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const Vec2 fraction = Vec2(x, y) * kStep;
            if (Length(fraction - 0.5f) > kRadius + 1e-4f) continue;
            const Vec2 point = toScreen * (drawn.min + drawn.Size() * fraction);
            const Vec2 outside = glm::max(glm::max(pressArea.min - point, point - pressArea.max), Vec2(0));
            if (Length(outside) <= farthestDistance) continue;
            farthest = point;
            farthestDistance = Length(outside);
        }
    }
    if (!farthest) throw std::logic_error(part.Path() + " draws nothing outside " + control.Path());
    return *farthest;
}

}  // namespace duskrun
