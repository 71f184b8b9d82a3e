#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace duskrun {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top. Its alpha is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    /// A point of interest in pixels from the top-left corner: for a glyph, the pen.
    Vec2 origin{};

    Bitmap() = default;
    Bitmap(int width, int height);

    /// Copies a surface and frees it. Null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);
    /// A surface over these very pixels, for the caller to free.
    SDL_Surface* AsSurface() const;

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Turns every pixel white and keeps its alpha.
    void Whiten();
    /// Turns every pixel into the grey that looks as bright.
    void Desaturate();
    /// Cuts transparent margins down to one pixel; `origin` stays on the same spot of the picture.
    Bitmap Trimmed() const;
    /// Makes the folder if need be. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace duskrun
