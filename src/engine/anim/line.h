#pragma once

#include <span>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace duskrun {

/// A band drawn through a row of points: what lines and trails have in common.
class Ribbon : public Renderer {
public:
    /// In the units of its points.
    float width = 0.3f;
    /// Both run from 0 at the start of the band to 1 at its end.
    Curve<float> widthAlong = {{0, 1}};
    Curve<Color> colorAlong = {{0, {1, 1, 1, 1}}};
    /// Multiplies `colorAlong`.
    Color color{1, 1, 1, 1};
    /// Stretched over the band, with its right side at the start. Without one the band is plain, with soft edges.
    Sprite sprite;

    Ribbon() { sortingLayer = SortingLayer::Skills; }

protected:
    Rect BoundsOf(std::span<const Vec2> points) const;
    void DrawThrough(DrawList& list, std::span<const Vec2> points) const;
};

/// A line through points that the game sets, such as a beam or the path of a shot.
class Line : public Ribbon {
public:
    std::vector<Vec2> points;
    /// Otherwise the points are in the node's own space.
    bool worldSpace = true;

    Rect WorldBounds() const override;
    void Draw(DrawList& list, const Affine& worldToPixels) override;

private:
    Affine PointsToWorld() const;
};

}  // namespace duskrun
