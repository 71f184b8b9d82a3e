/*
 * Draws a finished draw list through SDL. `Submit` first brings the textures in line with the
 * shared atlas, one texture to a page, then clears the target and makes one geometry call for each
 * batch whose clip is not empty. Pixels can be read back after that, until `Present` leaves the
 * back buffer undefined.
 */
#include "engine/render/presenter.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace duskrun {
namespace {

/// From a rectangle with y up, in an area this high, to SDL's with y down.
SDL_Rect ToDeviceRect(const Rect& rect, float areaHeight) {
    // Rounding the edges rather than the size lets rectangles that share an edge meet without a
    // gap. In an area 100 high, y from 10 to 30 becomes a top of 70 and a height of 20.
    const Vec2Int min = glm::round(rect.min);
    const Vec2Int max = glm::round(rect.max);
    return {min.x, static_cast<int>(areaHeight) - max.y, max.x - min.x, max.y - min.y};
}

void Clear(SDL_Renderer* renderer, Color color) {
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    SDL_SetRenderDrawColor(renderer, channel(color.r), channel(color.g), channel(color.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
}

[[noreturn]] void Fail(const char* action) {
    throw std::runtime_error(fmt::format("Cannot {} ({}); try SDL_RENDER_DRIVER=software.", action, SDL_GetError()));
}

}  // namespace

// `textures_` is declared after `renderer_` and so is destroyed before it. Destroying the renderer
// frees its textures too, so the other order would free them twice.
Presenter::Presenter(SDL_Window* window, bool waitForDisplay)
    : renderer_(SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0), &SDL_DestroyRenderer) {
    if (!renderer_) Fail("draw in the window");
}

Vec2 Presenter::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Vec2(width, height);
}

void Presenter::Submit(const DrawList& list) {
    // Batches name their page by number, so the textures must exist before the loop looks them up.
    UploadAtlas();
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect viewport = ToDeviceRect(Screen::Viewport(), OutputSize().y);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, nullptr);
    Clear(renderer, list.Background());

    constexpr int kStride = sizeof(DrawList::DeviceVertex);
    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_Rect clip = ToDeviceRect(batch.clip, list.PixelSize().y);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);

        SDL_Texture* texture = textures_[batch.page].get();
        // The blend mode belongs to the texture, which batches of the same page share, so it is
        // set again for each batch.
        SDL_SetTextureBlendMode(texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const DrawList::DeviceVertex& first = list.Vertices()[batch.firstVertex];
        // Indices count from the batch's first vertex, so the pointers start there; the stride
        // steps over the interleaved fields.
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
}

Bitmap Presenter::ReadPixels() const {
    const Vec2Int size = Screen::PixelSize();
    Bitmap picture(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             size.x * static_cast<int>(sizeof(Pixel))) != 0) {
        Fail("read the screen");
    }
    for (Pixel& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

void Presenter::SetWaitForDisplay(bool wait) { SDL_RenderSetVSync(renderer_.get(), wait); }

void Presenter::Present() { SDL_RenderPresent(renderer_.get()); }

void Presenter::UploadAtlas() {
    Atlas& atlas = Atlas::Shared();
    for (int page = 0; page < atlas.PageCount(); ++page) {
        auto rows = atlas.TakeChanges(page);
        if (page == std::ssize(textures_)) {
            SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     Atlas::kPageSize, Atlas::kPageSize);
            if (!texture) Fail("make a texture");
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            textures_.emplace_back(texture, &SDL_DestroyTexture);
            // A new texture starts with undefined pixels, so the whole page is sent even when no
            // row has changed, as can happen after `ForgetTextures`.
            rows = Atlas::Rows{0, Atlas::kPageSize};
        }
        if (!rows) continue;
        // `end` is exclusive: rows 10 to 14 give a height of 4.
        const SDL_Rect area{0, rows->first, Atlas::kPageSize, rows->end - rows->first};
        SDL_UpdateTexture(textures_[page].get(), &area, &atlas.Pixels(page).At(0, rows->first),
                          Atlas::kPageSize * sizeof(Pixel));
    }
}

}  // namespace duskrun
