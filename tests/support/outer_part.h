#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "drive/scene_search.h"
#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace duskrun {

/// A point of what `part` shows that lies outside the rectangle of `control`, as far from it as the part reaches:
/// where a finger lands on a badge that stands out past a button's corner. It is read from the drawn screen, as the
/// pixels that change when the part is hidden, well inside its ink and not in a picture's transparent margin, so that
/// it owes nothing to the hit test that a tap there then checks.
inline Vec2 OuterPart(Node& part, Node& control) {
    // A pixel in from the edge of the ink on every side, past the blur of its outline. A dark outline over a dark
    // panel changes the screen little, and still shows.
    constexpr int kInset = 1;
    constexpr int kChanged = 8;  // of 255, in any channel

    ScreenCentre(part);  // settles the layouts
    Engine& engine = Engine::Current();
    const Bitmap with = engine.Screenshot();
    std::vector<std::pair<Graphic*, float>> hidden;
    for (const auto& graphic : part.GetComponentsInChildren<Graphic>()) {
        if (!graphic->answersForControl && !graphic->blocksPointer) continue;  // a light around it
        hidden.emplace_back(&*graphic, std::exchange(graphic->color.a, 0.0f));
    }
    const Bitmap without = engine.Screenshot();
    for (const auto& [graphic, alpha] : hidden) graphic->color.a = alpha;

    const auto changed = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= with.width || y >= with.height) return false;
        const Pixel &a = with.At(x, y), &b = without.At(x, y);
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) >= kChanged;
    };
    const auto wellInside = [&](int x, int y) {
        for (int dy = -kInset; dy <= kInset; ++dy) {
            for (int dx = -kInset; dx <= kInset; ++dx) {
                if (!changed(x + dx, y + dy)) return false;
            }
        }
        return true;
    };

    const Rect pressArea = RectTransform::Of(control).WorldRect();
    std::optional<Vec2> farthest;
    float farthestDistance = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (!wellInside(x, y)) continue;
            const Vec2 point = Screen::FromWindow(Vec2(x, y) + 0.5f);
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
