/*
 * Keeps the window's size and derives from it the scale and place of the picture, which the
 * conversions between window pixels and screen units then use.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>

namespace duskrun {
namespace {

Vec2 windowSize{540, 960};
Vec2 pixelSize = windowSize;
float topInset = 0;
float bottomInset = 0;

}  // namespace

// Rounding the width up can leave the quotient short: a 1000 by 1001 window gets a picture 564
// pixels wide, which makes about 1917 units, so the minimum steps in.
Vec2 Screen::Size() { return {kWidth, std::max(kMinHeight, pixelSize.y / PixelsPerUnit())}; }

Rect Screen::SafeArea() { return Rect{{0, bottomInset}, {kWidth, Height() - topInset}}; }

Vec2 Screen::PixelSize() { return pixelSize; }

float Screen::PixelsPerUnit() { return pixelSize.x / kWidth; }

Affine Screen::ToPixels() { return Affine::Scaling(Vec2(PixelsPerUnit())); }

Rect Screen::Viewport() {
    const Vec2 corner = glm::floor((windowSize - pixelSize) / 2.0f);
    return Rect{corner, corner + pixelSize};
}

Vec2 Screen::FromWindow(Vec2 windowPixel) {
    // Window pixels count down from the top and units count up from the bottom, hence the flip
    // before the side bar is taken off.
    return (Vec2(windowPixel.x, windowSize.y - windowPixel.y) - Viewport().min) / PixelsPerUnit();
}

void Screen::SetWindowSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero, as FromWindow divides by it.
    windowSize = glm::max(Vec2(width, height), Vec2(1));
    const float widestThatFits = std::ceil(windowSize.y * kWidth / kMinHeight);
    pixelSize = {std::min(windowSize.x, widestThatFits), windowSize.y};
}

void Screen::SetSafeInsets(float top, float bottom) {
    topInset = top;
    bottomInset = bottom;
}

}  // namespace duskrun
