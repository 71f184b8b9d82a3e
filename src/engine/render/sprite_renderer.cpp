/*
 * Puts a picture on its node and turns it into draw list calls. One rectangle around the pivot
 * serves both the world bounds and the drawing, so culling and painting agree, flips included.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace duskrun {

SpriteRenderer::SpriteRenderer(Sprite picture, SortingLayer layer, int order) : sprite(picture) {
    sortingLayer = layer;
    sortingOrder = order;
}

Rect SpriteRenderer::LocalRect() const { return sprite.AroundPivot(size == Vec2(0) ? sprite.WorldSize() : size); }

Rect SpriteRenderer::WorldBounds() const { return PictureToWorld().Bounds(LocalRect()); }

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToPixels) {
    list.SetTransform(worldToPixels * PictureToWorld());
    const Rect rect = LocalRect();
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            list.AddSprite(sprite, rect, color);
            list.AddSilhouette(sprite, rect, flashColor.WithAlpha(flashColor.a * flash * color.a));
            // At a flash of 0.5 with both alphas at 1 the silhouette gets alpha 0.5; it also fades
            // with the picture.
            break;
        case SpriteDrawMode::Sliced: list.AddSliced(sprite, rect, color, 1 / kPixelsPerWorldUnit); break;
        case SpriteDrawMode::Tiled: list.AddTiled(sprite, rect, sprite.WorldSize(), color); break;
    }
}

Affine SpriteRenderer::PictureToWorld() const {
    Affine transform = GetNode().LocalToWorld();
    // Negating an axis mirrors about the pivot, which LocalRect puts at the origin.
    if (flipX) transform.x = -transform.x;
    if (flipY) transform.y = -transform.y;
    return transform;
}

}  // namespace duskrun
