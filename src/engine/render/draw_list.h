#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/atlas_region.h"
#include "engine/render/sprite.h"

namespace duskrun {

class Font;
struct Glyph;

enum class Blend : std::uint8_t { Alpha, Additive };

/// A corner of a triangle. `uv` is in fractions of the picture, from its bottom-left corner.
struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

/// Everything that one frame draws, as batches of textured triangles in the order they were added.
///
/// Shapes are given in local coordinates; the current transform takes them to window pixels, with the origin at the
/// bottom-left and y up. Pictures are rasterised for the size they come out at. Building a list needs no window.
class DrawList {
public:
    /// A vertex as the graphics device wants it: in pixels from the top-left corner.
    struct DeviceVertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    /// A run of triangles that takes one draw call. Its indices count from its first vertex.
    struct Batch {
        int page;
        Blend blend;
        Rect clip;
        int firstVertex, vertexCount;
        int firstIndex, indexCount;
    };

    /// Starts a frame of this many pixels: empty, unclipped, alpha-blended and untransformed.
    void Begin(Vec2 pixelSize, Color background);

    void SetTransform(const Affine& localToPixels);
    const Affine& Transform() const { return transform_; }
    void SetBlend(Blend blend) { blend_ = blend; }
    /// While set, pictures lose their own colours before they are tinted.
    void SetGrey(bool grey) { grey_ = grey; }
    /// Narrows drawing to the upright box around this local rectangle, until the matching `PopClip`.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Stretches the whole picture over the rectangle.
    void AddSprite(Sprite sprite, const Rect& rect, Color tint);
    /// The picture's shape in one solid colour.
    void AddSilhouette(Sprite sprite, const Rect& rect, Color color);
    /// Nine-slice. A pixel of the border covers `unitsPerPixel`; borders shrink when the rectangle is too small.
    void AddSliced(Sprite sprite, const Rect& rect, Color tint, float unitsPerPixel = 1);
    /// Repeats the picture from the rectangle's bottom-left corner. Tiles out of view cost nothing.
    void AddTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Color tint);
    void AddRect(const Rect& rect, Color color);
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    /// One character with the pen on the baseline. For outlined text add every character with `outline` (a width) in
    /// the outline's colour first, then every character without.
    void AddGlyph(Font& font, char32_t character, Vec2 pen, float size, Color color, float outline = 0);
    /// The same with a glyph that `Font::Rasterise` gave for `GlyphScale`.
    void AddGlyph(const Glyph& glyph, Vec2 pen, Color color);
    /// The pixels a local unit covers under the current transform, as glyphs are rasterised for.
    float GlyphScale() const;

    /// The picture rasterised for being drawn at this local size under the current transform, for the calls below.
    /// The empty sprite gives solid white.
    AtlasRegion Region(Sprite sprite, Vec2 size);
    /// `part` picks a piece of the picture, in fractions of it.
    void AddQuad(const AtlasRegion& region, const Rect& rect, Color tint, const Rect& part = Rect{{0, 0}, {1, 1}});
    /// Four corners in order around the quad.
    void AddQuad(const AtlasRegion& region, const std::array<Vertex, 4>& corners);
    /// Three indices a triangle, of either winding.
    void AddTriangles(const AtlasRegion& region, std::span<const Vertex> vertices, std::span<const int> indices);

    Vec2 PixelSize() const { return pixelSize_; }
    Color Background() const { return background_; }
    std::span<const Batch> Batches() const { return batches_; }
    std::span<const DeviceVertex> Vertices() const { return vertices_; }
    std::span<const int> Indices() const { return indices_; }

private:
    AtlasRegion Rasterised(Sprite sprite, Vec2 size, bool silhouette);
    /// Adds the indices of `vertexCount` coming vertices to the last batch, or to a new one if the state differs.
    void Extend(int page, int vertexCount, std::span<const int> indices);
    Vec2 ToDevice(Vec2 local) const;
    /// How many pixels a local unit covers along each local axis.
    Vec2 PixelsPerUnit() const;

    Vec2 pixelSize_{};
    Color background_{0, 0, 0, 1};
    Affine transform_{};
    Blend blend_ = Blend::Alpha;
    bool grey_ = false;
    std::vector<Rect> clips_;
    std::vector<Batch> batches_;
    std::vector<DeviceVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace duskrun
