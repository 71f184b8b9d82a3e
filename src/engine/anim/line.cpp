/*
 * Builds a band as rows of four vertices, one row across each point, and joins neighbouring rows
 * with triangles. How far along the path a point lies, as a fraction of the whole length, picks
 * its width, colour and place in the picture. Points and width share one space; `Line` supplies
 * the transform from there to the world, for its bounds and its drawing alike.
 */
#include "engine/anim/line.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace duskrun {
namespace {

/// Where the vertices of one cross-section lie, in fractions of the width. A plain band fades out between the outer
/// two on each side, since triangles are not smoothed.
constexpr std::array kAcross{0.0f, 0.2f, 0.8f, 1.0f};
constexpr int kRowSize = static_cast<int>(kAcross.size());

/// Joins the last cross-section to the one before it.
void JoinRows(int vertexCount, std::vector<int>& indices) {
    // With 8 vertices, `now` takes 4, 5 and 6 and `before` 0, 1 and 2; the first quad becomes the
    // triangles 0, 1, 4 and 1, 5, 4. A row's last vertex starts no quad.
    for (int now = vertexCount - kRowSize; now < vertexCount - 1; ++now) {
        const int before = now - kRowSize;
        indices.insert(indices.end(), {before, before + 1, now, before + 1, now + 1, now});
    }
}

float LengthOf(std::span<const Vec2> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

/// The unit vector across the band at one of its points.
Vec2 SideAt(std::span<const Vec2> points, std::size_t index) {
    // At either end the missing neighbour is the point itself, so the one segment there decides
    // the direction.
    const Vec2 arriving = Normalized(points[index] - points[index == 0 ? 0 : index - 1]);
    const Vec2 leaving = Normalized(points[std::min(index + 1, points.size() - 1)] - points[index]);
    Vec2 along = Normalized(arriving + leaving);
    // Where the path turns straight back the two directions cancel out, and the arriving one has
    // to serve.
    if (along == Vec2(0, 0)) along = arriving;
    return {-along.y, along.x};
}

}  // namespace

Rect Ribbon::BoundsOf(std::span<const Vec2> points) const {
    if (points.empty()) return {};
    Rect bounds{points[0], points[0]};
    for (const Vec2& point : points) bounds = bounds.Union({point, point});
    // Half the width reaches the edge at a `widthAlong` of 1; the whole width leaves room for
    // factors up to 2.
    return bounds.Expanded(width);
}

void Ribbon::DrawThrough(DrawList& list, std::span<const Vec2> points) const {
    const float length = LengthOf(points);
    // True for no points, a single one, or several in one place. It also keeps the division by
    // `length` from zero.
    if (length <= 0) return;
    const AtlasRegion region = list.Region(sprite, Vec2(width));
    if (!region) return;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(points.size() * kRowSize);
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += Distance(points[i - 1], points[i]);
        // The points (0, 0), (3, 0), (3, 1) give 0, 0.75 and 1, so the picture is read at 1, 0.25
        // and 0.
        const float along = travelled / length;
        const Vec2 side = SideAt(points, i) * (width * widthAlong.At(along));
        const Color tint = color * colorAlong.At(along);
        for (const float across : kAcross) {
            const bool faded = !sprite && (across == kAcross.front() || across == kAcross.back());
            vertices.push_back(
                {points[i] + side * (0.5f - across), {1 - along, across}, faded ? tint.WithAlpha(0) : tint});
        }
        if (i > 0) JoinRows(static_cast<int>(vertices.size()), indices);
    }
    list.AddTriangles(region, vertices, indices);
}

Rect Line::WorldBounds() const { return PointsToWorld().Bounds(BoundsOf(points)); }

void Line::Draw(DrawList& list, const Affine& worldToPixels) {
    list.SetTransform(worldToPixels * PointsToWorld());
    DrawThrough(list, points);
}

Affine Line::PointsToWorld() const { return worldSpace ? Affine{} : GetNode().LocalToWorld(); }

}  // namespace duskrun
