#pragma once

#include <vector>

#include "engine/core/math.h"

namespace duskrun {

struct Bitmap;

/// Where a picture shows, a bit for each of its pixels: what the pointer reads to tell the picture's ink from its
/// transparent margin, without asking the graphics device.
class AlphaMask {
public:
    /// Shows nowhere.
    AlphaMask() = default;
    /// Every pixel that is not fully transparent shows.
    explicit AlphaMask(const Bitmap& bitmap);

    bool IsEmpty() const { return bits_.empty(); }
    Vec2Int Size() const { return {width_, height_}; }
    /// At a point given in fractions of the picture, from its bottom-left corner. Outside it, nothing shows.
    bool ShowsAt(Vec2 fraction) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> bits_;
};

}  // namespace duskrun
