#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace duskrun {

/// Where the cuts of a nine-sliced picture fall when it is stretched over a rectangle. A pixel of the border covers
/// `unitsPerPixel`; both axes shrink alike when the rectangle is too small for the borders, so that round corners stay
/// round. Drawing and the pointer's hit test read the same cuts.
struct NineSlice {
    /// The four cuts along one axis: in the rectangle, and in fractions of the picture.
    struct Cuts {
        std::array<float, 4> position, fraction;

        /// The fraction of the picture that is drawn at this position; beyond the ends, the end's.
        float FractionAt(float at) const;
    };

    float unitsPerPixel;
    Cuts x, y;

    NineSlice(const SliceBorder& border, Vec2 pictureSize, const Rect& rect, float unitsPerPixel);

    Vec2 FractionAt(Vec2 point) const { return {x.FractionAt(point.x), y.FractionAt(point.y)}; }
};

}  // namespace duskrun
