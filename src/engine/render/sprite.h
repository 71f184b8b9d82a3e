#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace duskrun {

struct Bitmap;
struct SpriteAsset;

/// How many pixels of a picture make one world unit. In the UI a pixel is a unit.
inline constexpr float kPixelsPerWorldUnit = 32.0f;

/// The margins of a picture that keep their size when it is stretched, in its own pixels.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

/// A handle to the picture `content/art/<address>.svg`, as cheap to copy as a pointer.
/// A missing or broken file is logged and counted as a fault once; its sprite then draws nothing.
class Sprite {
public:
    Sprite() = default;
    /// An empty address gives the empty sprite.
    explicit Sprite(std::string_view address);

    /// Whether there is a file for this address. Counts no fault.
    static bool Exists(std::string_view address);

    /// False for the empty sprite.
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Address() const;
    /// The size in the picture's own pixels, which are UI units.
    Vec2 Size() const;
    Vec2 WorldSize() const { return Size() / kPixelsPerWorldUnit; }
    /// Fractions of the size, from the bottom-left corner.
    Vec2 Pivot() const;
    SliceBorder Border() const;

    /// The rectangle of the given size that has the pivot at the origin.
    Rect AroundPivot(Vec2 size) const { return Rect{-Pivot() * size, (Vec2(1.0f) - Pivot()) * size}; }

    /// The picture in memory, at `scale` pixels for each of its own.
    Bitmap Rasterise(float scale) const;
    /// Whether the picture is not fully transparent at a point given in fractions of it, from its bottom-left corner.
    /// It reads a mask in memory, made the first time a picture is asked. The empty sprite and a missing picture show
    /// nowhere.
    bool ShowsAt(Vec2 fraction) const;

private:
    friend class DrawList;

    SpriteAsset* asset_ = nullptr;
};

}  // namespace duskrun
