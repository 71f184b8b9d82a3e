/*
 * Turns sprites, glyphs, tiles and lines into textured triangles, gathered as vertices, indices
 * and batches. Begin starts a frame; the Add methods then use the current transform, blend and
 * clip. Sprites first go through Rasterised, which fetches a copy of fitting size from the atlas,
 * and shapes of one colour use a white picture there. Extend then opens or continues a batch
 * before the vertices are stored, as it reads the size of `vertices_` to learn where a batch
 * starts.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/render/nine_slice.h"
#include "engine/render/sprite_asset.h"

namespace duskrun {
namespace {

// Corners go round the quad, and both triangles share the diagonal from 0 to 2.
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// Pictures are rasterised at the screen's own scale times a power of the square root of two, so that the UI at rest
/// is pixel for pixel and a picture that grows or shrinks needs only a few copies.
constexpr float kStepsPerOctave = 2;
/// A picture may be drawn this many steps larger than its copy before the next copy is made.
constexpr float kStepTolerance = 0.25f;
constexpr float kSmallestRaster = 8;
// A tile thinner than this on either side is not drawn, which keeps down the number of quads
// AddTiled makes.
constexpr float kSmallestTilePixels = 2;

std::array<std::uint8_t, 4> ToBytes(Color color) {
    const auto channel = [](float value) {
        // Adding a half rounds to the nearest byte: 0.5 becomes 128. Since NaN is not above 0, it
        // becomes 0 rather than an undefined cast.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// The length in pixels of the longer side of the copy to draw from.
int SteppedRasterLength(float pictureLength, float wantedScale, float screenScale) {
    // At a screen scale of 2, a wanted scale of 3 is 1.17 steps up; less the tolerance and rounded
    // up, that is 1. A picture 100 long then gets 200 * 1.414 = 283 pixels. A wanted scale of 2
    // gives step 0 and exactly 200.
    const float step = std::ceil(std::log2(wantedScale / screenScale) * kStepsPerOctave - kStepTolerance);
    const float length = pictureLength * screenScale * std::exp2(step / kStepsPerOctave);
    return static_cast<int>(std::clamp<float>(std::round(length), kSmallestRaster, Atlas::kLargestPicture));
}

int RasterLength(float pictureLength, float wantedScale) {
    // A crowd draws the same parts at the same scale one after another.
    struct Asked {
        float pictureLength, wantedScale, screenScale;
        bool operator==(const Asked&) const = default;
    };
    // NaN equals nothing, itself included, so the first call always computes. The screen's scale
    // is part of the question, so a change of it is noticed too.
    static Asked last{std::numeric_limits<float>::quiet_NaN(), 0, 0};
    static int lastLength = 0;
    const Asked asked{pictureLength, wantedScale, Screen::PixelsPerUnit()};
    if (asked == last) return lastLength;
    last = asked;
    lastLength = SteppedRasterLength(pictureLength, wantedScale, asked.screenScale);
    return lastLength;
}

// Plain shapes take their colour from the atlas as well, so they can share a batch with pictures
// on the same page.
AtlasRegion SolidWhite() {
    const Atlas::Entry& entry = Atlas::Shared().Get({nullptr, 0}, [] {
        Bitmap white(2, 2);
        std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
        return white;
    });
    return entry.region;
}

}  // namespace

void DrawList::Begin(Vec2 pixelSize, Color background) {
    // This may end the regions of earlier frames, so it has to come before any picture is looked
    // up for this one.
    Atlas::Shared().BeginFrame();
    pixelSize_ = pixelSize;
    background_ = background;
    transform_ = {};
    blend_ = Blend::Alpha;
    grey_ = false;
    // The whole frame stays at the bottom of the stack. PopClip refuses to remove it, so
    // `clips_.back()` is valid from here on.
    clips_.assign(1, Rect{{0, 0}, pixelSize});
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::SetTransform(const Affine& localToPixels) { transform_ = localToPixels; }

// Clips are stored in pixels, so a later SetTransform does not move them. Intersecting with the
// current one means that a nested clip can only shrink the area.
void DrawList::PushClip(const Rect& rect) { clips_.push_back(transform_.Bounds(rect).Intersection(clips_.back())); }

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::AddSprite(Sprite sprite, const Rect& rect, Color tint) {
    if (sprite && tint.a > 0) AddQuad(Rasterised(sprite, rect.Size(), false), rect, tint);
}

void DrawList::AddSilhouette(Sprite sprite, const Rect& rect, Color color) {
    if (sprite && color.a > 0) AddQuad(Rasterised(sprite, rect.Size(), true), rect, color);
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, Color tint, float unitsPerPixel) {
    const SliceBorder border = sprite.Border();
    if (border.IsEmpty()) return AddSprite(sprite, rect, tint);
    if (tint.a <= 0 || rect.IsEmpty()) return;

    const NineSlice slice(border, sprite.Size(), rect, unitsPerPixel);
    // The copy is sized for the whole sprite at the slice's scale, not for `rect`, so a wide panel
    // does not ask for a larger picture. The nine cells share this one region.
    const AtlasRegion region = Rasterised(sprite, sprite.Size() * slice.unitsPerPixel, false);
    const NineSlice::Cuts& x = slice.x;
    const NineSlice::Cuts& y = slice.y;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
            const Rect part{{x.fraction[column], y.fraction[row]}, {x.fraction[column + 1], y.fraction[row + 1]}};
            // Cells squeezed to nothing, as when a border is 0 on one side, are skipped.
            if (!cell.IsEmpty()) AddQuad(region, cell, tint, part);
        }
    }
}

void DrawList::AddTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Color tint) {
    const Vec2 tilePixels = tileSize * PixelsPerUnit();
    // Written as a negated comparison so that a NaN size is turned away too.
    if (!sprite || !(std::min(tilePixels.x, tilePixels.y) >= kSmallestTilePixels)) return;

    const AtlasRegion region = Rasterised(sprite, tileSize, false);
    // Bringing the clip back into local units limits the loops to tiles that can be seen, however
    // large `rect` is.
    const Rect inView = transform_.Inverse().Bounds(clips_.back()).Intersection(rect);
    if (inView.IsEmpty()) return;

    // With tiles 10 wide and a view from 25 to 47 past the start of `rect`, this gives 2 and 5:
    // columns 2, 3 and 4.
    const Vec2Int first = glm::floor((inView.min - rect.min) / tileSize);
    const Vec2Int end = glm::ceil((inView.max - rect.min) / tileSize);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 min = rect.min + Vec2(column, row) * tileSize;
            const Vec2 max = glm::min(rect.min + Vec2(column + 1, row + 1) * tileSize, rect.max);
            // A tile cut off by the end of `rect` shows only that share of the picture, not a
            // squeezed whole: 4 units left of a 10-unit tile show 0.4 of it. The limit of 1
            // absorbs rounding.
            AddQuad(region, Rect{min, max}, tint, Rect{{0, 0}, glm::min((max - min) / tileSize, Vec2(1))});
        }
    }
}

void DrawList::AddRect(const Rect& rect, Color color) { AddQuad(SolidWhite(), rect, color); }

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    // Without a direction, normalising would divide by zero.
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    AddQuad(SolidWhite(), {Vertex{from - side, {0, 0}, color}, Vertex{to - side, {1, 0}, color},
                           Vertex{to + side, {1, 1}, color}, Vertex{from + side, {0, 1}, color}});
}

void DrawList::AddGlyph(Font& font, char32_t character, Vec2 pen, float size, Color color, float outline) {
    if (color.a <= 0) return;
    AddGlyph(font.Rasterise(character, size, outline, GlyphScale()), pen, color);
}

void DrawList::AddGlyph(const Glyph& glyph, Vec2 pen, Color color) {
    AddQuad(glyph.region, Rect{pen + glyph.bounds.min, pen + glyph.bounds.max}, color);
}

// Takes the larger axis, so that a glyph stretched one way has enough pixels for it.
float DrawList::GlyphScale() const {
    const Vec2 scale = PixelsPerUnit();
    return std::max(scale.x, scale.y);
}

AtlasRegion DrawList::Region(Sprite sprite, Vec2 size) {
    return sprite ? Rasterised(sprite, size, false) : SolidWhite();
}

void DrawList::AddQuad(const AtlasRegion& region, const Rect& rect, Color tint, const Rect& part) {
    if (!region || tint.a <= 0) return;
    // Must come before the vertices are pushed, because a new batch records the current end of
    // `vertices_` as its start.
    Extend(region.page, 4, kQuadIndices);
    const auto color = ToBytes(tint);
    const Vec2 low = region.At(part.min);
    const Vec2 high = region.At(part.max);
    vertices_.push_back({ToDevice(rect.min), color, low});
    vertices_.push_back({ToDevice({rect.max.x, rect.min.y}), color, {high.x, low.y}});
    vertices_.push_back({ToDevice(rect.max), color, high});
    vertices_.push_back({ToDevice({rect.min.x, rect.max.y}), color, {low.x, high.y}});
}

void DrawList::AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners) {
    AddTriangles(region, corners, kQuadIndices);
}

// `indices` count from the first of the given `vertices`; Extend shifts them to their place in the
// batch.
void DrawList::AddTriangles(const AtlasRegion& region, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!region || indices.empty()) return;
    Extend(region.page, static_cast<int>(vertices.size()), indices);
    for (const Vertex& vertex : vertices) {
        // Beyond the picture lie its neighbours in the atlas.
        const Vec2 uv = region.At(glm::clamp(vertex.uv, Vec2(0), Vec2(1)));
        vertices_.push_back({ToDevice(vertex.position), ToBytes(vertex.color), uv});
    }
}

AtlasRegion DrawList::Rasterised(Sprite sprite, Vec2 size, bool silhouette) {
    const SpriteAsset& asset = *sprite.asset_;
    if (asset.svg.empty()) return {};

    // A picture stretched far along one axis, such as a beam, gains nothing from a copy as long as it is drawn.
    constexpr float kLongestStretch = 2;
    const Vec2 scale = glm::abs(size) * PixelsPerUnit() / asset.size;
    // The larger scale wins, up to twice the smaller. Scales of 8 and 1 give 2, while 1.5 and 1
    // give 1.5.
    const float wantedScale = std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * kLongestStretch);
    // A size of zero along either axis ends here, before the logarithm in the raster length.
    if (!(wantedScale > 0)) return {};

    const float pictureLength = std::max(asset.size.x, asset.size.y);
    const int length = RasterLength(pictureLength, wantedScale);
    const auto rasterise = [&] {
        // The scale is worked out again from the rounded length, so the bitmap depends on what the
        // key holds and not on the exact size that happened to be asked for first.
        Bitmap bitmap = asset.Rasterise(static_cast<float>(length) / pictureLength);
        if (silhouette) bitmap.Whiten();
        if (grey_) bitmap.Desaturate();
        return bitmap;
    };
    // The lowest bit marks a silhouette, the next one grey, and the length sits above them: a grey
    // copy 200 long is 800 + 2 = 802. Anything else that alters the bitmap needs its own bits, or
    // two variants would share an entry.
    const std::uint64_t variant = static_cast<std::uint64_t>(length) << 2 | grey_ << 1 | silhouette;
    return Atlas::Shared().Get({&asset, variant}, rasterise).region;
}

void DrawList::Extend(int page, int vertexCount, std::span<const int> indices) {
    const Rect& clip = clips_.back();
    const auto continues = [&](const Batch& batch) {
        return batch.page == page && batch.blend == blend_ && batch.clip == clip;
    };
    // Only the last batch may grow. Joining an earlier one would save a draw call but change what
    // is painted over what.
    if (batches_.empty() || !continues(batches_.back())) {
        batches_.push_back(
            {page, blend_, clip, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
    }
    Batch& batch = batches_.back();
    // Indices are relative to the batch's first vertex: a second quad in a batch adds 4, 5, 6, 4,
    // 6, 7.
    for (const int index : indices) indices_.push_back(batch.vertexCount + index);
    batch.vertexCount += vertexCount;
    batch.indexCount += static_cast<int>(indices.size());
}

Vec2 DrawList::ToDevice(Vec2 local) const {
    const Vec2 pixel = transform_.Point(local);
    // Heights run upwards in pixel space but downwards on the device: in a frame 100 high, y = 30
    // becomes 70.
    return {pixel.x, pixelSize_.y - pixel.y};
}

// The lengths of the transformed axes give the scale even when the picture is turned or mirrored.
Vec2 DrawList::PixelsPerUnit() const { return {Length(transform_.x), Length(transform_.y)}; }

}  // namespace duskrun
