#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace duskrun {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// A picture in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    /// Mirrors about the pivot.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In the node's units. Zero means the picture's own size.
    Vec2 size{0, 0};
    /// How much of the picture is covered by its silhouette in `flashColor`, from 0 to 1. `Simple` mode only.
    float flash = 0;
    Color flashColor{1, 1, 1, 1};

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture, SortingLayer layer = SortingLayer::Actors, int order = 0);

    /// The rectangle that the picture covers in the node's own space, before flipping.
    Rect LocalRect() const;
    Rect WorldBounds() const override;
    void Draw(DrawList& list, const Affine& worldToPixels) override;

private:
    Affine PictureToWorld() const;
};

}  // namespace duskrun
