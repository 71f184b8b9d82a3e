/*
 * Places the four cuts along each axis and maps a position between them back to a fraction of the
 * picture. One scale for both axes is settled first, because every cut is measured with it.
 */
#include "engine/render/nine_slice.h"

#include <algorithm>

namespace duskrun {
namespace {

float ShrunkUnitsPerPixel(const SliceBorder& border, const Rect& rect, float unitsPerPixel) {
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    for (int axis : {0, 1}) {
        // An axis without borders would divide by zero. Borders of 10 + 10 in a width of 10 cap
        // the scale at 0.5.
        if (borders[axis] > 0) unitsPerPixel = std::min(unitsPerPixel, rect.Size()[axis] / borders[axis]);
    }
    return unitsPerPixel;
}

NineSlice::Cuts CutsAlong(float from, float to, float lowBorder, float highBorder, float pictureLength,
                          float unitsPerPixel) {
    return {{from, from + lowBorder * unitsPerPixel, to - highBorder * unitsPerPixel, to},
            {0, lowBorder / pictureLength, 1 - highBorder / pictureLength, 1}};
}

}  // namespace

float NineSlice::Cuts::FractionAt(float at) const {
    if (!(at > position[0])) return fraction[0];
    for (int piece = 0; piece < 3; ++piece) {
        const float from = position[piece], to = position[piece + 1];
        // Passing over an empty piece avoids dividing by its zero length.
        if (at >= to || !(to > from)) continue;
        return fraction[piece] + (fraction[piece + 1] - fraction[piece]) * (at - from) / (to - from);
    }
    return fraction[3];
}

// The parameter hides the member, so `this->` reaches the shrunk value, which must stay declared
// before the cuts.
NineSlice::NineSlice(const SliceBorder& border, Vec2 pictureSize, const Rect& rect, float unitsPerPixel)
    : unitsPerPixel(ShrunkUnitsPerPixel(border, rect, unitsPerPixel)),
      x(CutsAlong(rect.min.x, rect.max.x, border.left, border.right, pictureSize.x, this->unitsPerPixel)),
      y(CutsAlong(rect.min.y, rect.max.y, border.bottom, border.top, pictureSize.y, this->unitsPerPixel)) {}

}  // namespace duskrun
