/*
 * Converts pictures between SDL surfaces and plain RGBA pixels, and edits, trims and saves them.
 * Take copies the pixels in, while AsSurface only lends them out, which is how SavePng hands them
 * to SDL_image.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace duskrun {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    return bitmap;
}

// The surface borrows `pixels`: the bitmap must outlive it and not resize meanwhile. Writing to
// the surface changes the bitmap, although this method is const.
SDL_Surface* Bitmap::AsSurface() const {
    constexpr int kPixelBytes = sizeof(Pixel);
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, kPixelBytes * 8,
                                              width * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
}

void Bitmap::Whiten() {
    for (Pixel& pixel : pixels) pixel = {255, 255, 255, pixel.a};
}

void Bitmap::Desaturate() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 100, so the result fits a byte: pure red gives 7650 / 100 = 76.
        const auto grey = static_cast<std::uint8_t>((30 * pixel.r + 59 * pixel.g + 11 * pixel.b) / 100);
        pixel = {grey, grey, grey, pixel.a};
    }
}

Bitmap Bitmap::Trimmed() const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // No ink was found, so `right` still has its starting value.
    if (right < 0) return {};

    const int inkWidth = right - left + 1;
    Bitmap trimmed(inkWidth + 2, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) std::copy_n(&At(left, y), inkWidth, &trimmed.At(1, y - top + 1));
    // Column `left` moves to column 1. With `left` at 5, everything shifts by 4, and an origin at
    // x = 7 becomes 3.
    trimmed.origin = origin - Vec2(left - 1, top - 1);
    return trimmed;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // A folder that cannot be made is not reported here; the save below then fails and throws.
    std::error_code reportedBySaving;
    std::filesystem::create_directories(file.parent_path(), reportedBySaving);

    SDL_Surface* surface = AsSurface();
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace duskrun
