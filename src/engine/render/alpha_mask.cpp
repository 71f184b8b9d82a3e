/*
 * Reduces a bitmap to one bit for each pixel, then answers whether a point on the picture hits
 * ink.
 */
#include "engine/render/alpha_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bitmap.h"

namespace duskrun {

AlphaMask::AlphaMask(const Bitmap& bitmap) : width_(bitmap.width), height_(bitmap.height) {
    bits_.reserve(bitmap.pixels.size());
    for (const Pixel& pixel : bitmap.pixels) bits_.push_back(pixel.a > 0);
    if (bits_.empty()) width_ = height_ = 0;
}

bool AlphaMask::ShowsAt(Vec2 fraction) const {
    if (IsEmpty() || !(fraction.x >= 0 && fraction.x <= 1 && fraction.y >= 0 && fraction.y <= 1)) return false;
    // The edge of the picture belongs to its last pixel.
    const int x = std::min(static_cast<int>(fraction.x * width_), width_ - 1);
    // Rows run from the top but fractions from the bottom: with a height of 4, y = 1 gives row 0,
    // and y = 0 gives 4, held to 3.
    const int y = std::min(static_cast<int>((1 - fraction.y) * height_), height_ - 1);
    return bits_[static_cast<std::size_t>(y) * width_ + x];
}

}  // namespace duskrun
