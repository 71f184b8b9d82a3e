#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/alpha_mask.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace duskrun {

/// An SVG picture and what its root element says about it. This is what a `Sprite` points to.
struct SpriteAsset {
    std::string address;
    /// Empty when the file is missing or broken.
    std::string svg;
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
    SliceBorder border;
    /// Kept by `Mask()`.
    std::optional<AlphaMask> mask;

    /// Throws `std::runtime_error`, saying what is wrong, unless the text is a whole SVG document with a size.
    static SpriteAsset Parse(std::string address, std::string svg);

    /// The picture at `scale` pixels for each of its own, rounded to whole pixels that it fills exactly.
    Bitmap Rasterise(float scale) const;
    /// Where the picture shows, made the first time it is asked for and kept. Rasterising takes most of a millisecond
    /// (it is mostly reading the SVG), which every picture would add to the load of its scene, whereas only pictures
    /// under a finger are asked.
    const AlphaMask& Mask();
};

}  // namespace duskrun
