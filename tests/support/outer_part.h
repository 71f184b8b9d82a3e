#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "drive/scene_search.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/rect_transform.h"

namespace duskrun {

/// A point of what `part` shows that lies outside the rectangle of `control`, as far from it as the part reaches:
/// where a finger lands on a badge that stands out past a button's corner. It is a point where the part, or what it
/// holds, is hit: on a picture's ink, and not in its transparent margin.
inline Vec2 OuterPart(Node& part, Node& control) {
    constexpr int kSteps = 24;
    ScreenCentre(part);  // settles the layouts
    const Rect pressArea = RectTransform::Of(control).WorldRect();
    const Rect drawn = RectTransform::Of(part).LocalRect();
    const Affine toScreen = part.LocalToWorld();
    std::optional<Vec2> farthest;
    float farthestDistance = 0;
    for (int x = 0; x < kSteps; ++x) {
        for (int y = 0; y < kSteps; ++y) {
            const Vec2 point = toScreen * (drawn.min + drawn.Size() * (Vec2(x, y) + 0.5f) / float(kSteps));
            const Node* hit = PointerDispatcher::HitTest(point);
            if (!hit || (hit != &part && !hit->IsBelow(part))) continue;
            const Vec2 outside = glm::max(glm::max(pressArea.min - point, point - pressArea.max), Vec2(0));
            if (Length(outside) <= farthestDistance) continue;
            farthest = point;
            farthestDistance = Length(outside);
        }
    }
    if (!farthest) throw std::logic_error(part.Path() + " shows nothing outside " + control.Path());
    return *farthest;
}

}  // namespace duskrun
