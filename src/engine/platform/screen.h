#pragma once

#include "engine/core/math.h"

namespace duskrun {

/// The surface that the game lays itself out on: 1080 units wide and at least 1920 high, with the origin at the
/// bottom-left. It is scaled to fill the window; a window wider than 9:16 gets bars at its sides.
class Screen {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kMinHeight = 1920;

    static Vec2 Size();
    static float Width() { return kWidth; }
    static float Height() { return Size().y; }
    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    /// The size in pixels of the picture that is drawn: the window without its bars.
    static Vec2 PixelSize();
    static float PixelsPerUnit();
    /// From screen units to the pixels of a `DrawList`.
    static Affine ToPixels();
    /// Where the picture lies in the window, in pixels.
    static Rect Viewport();
    /// Converts a position in window pixels, counted from the top-left corner.
    static Vec2 FromWindow(Vec2 windowPixel);

    static void SetWindowSize(int width, int height);
    /// How far a notch and a system bar reach in from the top and the bottom, in units.
    static void SetSafeInsets(float top, float bottom);
};

}  // namespace duskrun
