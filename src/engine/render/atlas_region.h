#pragma once

#include "engine/core/math.h"

namespace duskrun {

/// Where a rasterised picture lies in the atlas. Valid for the frame it was asked for in.
struct AtlasRegion {
    int page = -1;
    Vec2 bottomLeft{};
    Vec2 topRight{};

    /// False when there is nothing to draw.
    explicit operator bool() const { return page >= 0; }
    /// The texture coordinate of a point given in fractions of the picture, from its bottom-left corner.
    Vec2 At(Vec2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }
};

}  // namespace duskrun
