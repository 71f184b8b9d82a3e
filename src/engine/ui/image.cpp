/*
 * Draws a picture in a rectangle, whole or filled in part, and tells whether a given point lies on
 * it. Drawing and hit testing start from the same picture rectangle and use the same fill
 * fractions, so a change to one usually needs its match in the other. Straight fills cut out a
 * smaller rectangle; radial ones are built from triangles around the middle.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/nine_slice.h"

namespace duskrun {
namespace {

/// The part of a bar that shows, in fractions of it.
Rect FilledPart(Fill fill, float amount) {
    // Fractions count from the bottom-left corner: `FromRight` at 0.25 gives x from 0.75 to 1.
    switch (fill) {
        case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// Where a hand that has turned clockwise from the top meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
    const float angle = 2 * kPi * turns;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point from a circle out to the square. An eighth
    // of a turn gives (1, 1), the top right corner, and no turn gives (0.5, 1). Negative turns run
    // counterclockwise.
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// Whether a radial fill of this amount, turning from the top, covers a point given in fractions of the picture.
bool RadialFillCovers(Fill fill, float amount, Vec2 fraction) {
    if (amount >= 1) return true;
    const Vec2 fromMiddle = fraction - 0.5f;
    // With x passed first, the angle is 0 at the top and grows clockwise, so the middle of the
    // right edge gives 0.25. Points on the left come out negative and are moved up by a whole
    // turn.
    float turns = std::atan2(fromMiddle.x, fromMiddle.y) / (2 * kPi);
    if (turns < 0) turns += 1;
    // Counterclockwise at 0.25 covers turns from 0.75 upwards. The starting line itself has turn
    // 0, not 1, and so needs its own test.
    return fill == Fill::Clockwise ? turns <= amount : turns == 0 || turns >= 1 - amount;
}

}  // namespace

void Image::Draw(DrawList& list, float opacity) {
    const Rect rect = PictureRect();
    // Written as a negation so that a NaN amount draws nothing either.
    if (!(fillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const float amount = std::min(fillAmount, 1.0f);

    if (additive) list.SetBlend(Blend::Additive);
    list.SetGrey(greyedOut);
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        DrawRadial(list, rect, amount, Faded(color, opacity));
    } else {
        DrawBar(list, rect, amount, Faded(color, opacity));
    }
    // Blend and grey are states of the shared list, so they are put back for the graphics drawn
    // after this one.
    list.SetBlend(Blend::Alpha);
    list.SetGrey(false);
}

bool Image::DrawsAt(Vec2 point) {
    const Rect rect = PictureRect();
    if (!(fillAmount > 0) || !rect.Contains(point)) return false;
    const float amount = std::min(fillAmount, 1.0f);
    const Vec2 fraction = (point - rect.min) / rect.Size();
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        return RadialFillCovers(fill, amount, fraction) && (!sprite || sprite.ShowsAt(fraction));
    }

    const Rect part = FilledPart(fill, amount);
    const Rect shown{rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
    if (!shown.Contains(point)) return false;
    if (!sprite) return true;
    // Tiles are counted from the corner of the filled part. With tiles 64 wide, a point 80 in is
    // at 1.25 tiles, so the sprite is asked at 0.25.
    if (mode == ImageMode::Tiled) return sprite.ShowsAt(glm::fract((point - shown.min) / (sprite.Size() * pixelScale)));
    if (mode == ImageMode::Stretch && !sprite.Border().IsEmpty()) {
        // The slices are laid over the filled part, not the whole rectangle, which is why a
        // shortened bar keeps both ends.
        return sprite.ShowsAt(NineSlice(sprite.Border(), sprite.Size(), shown, pixelScale).FractionAt(point));
    }
    // A plain picture is cut off rather than squeezed, so the point is looked up as a fraction of
    // the whole picture.
    return sprite.ShowsAt(fraction);
}

Rect Image::PictureRect() {
    const Rect rect = Box().LocalRect();
    const Vec2 own = sprite.Size();
    if (mode != ImageMode::KeepAspect || own.x <= 0 || own.y <= 0) return rect;
    // The smaller ratio wins: a 200 by 100 picture in a 100 by 100 rectangle is scaled by 0.5 to
    // 100 by 50. The early return above keeps a size of zero out of the division.
    const Vec2 half = own * std::min(rect.Size().x / own.x, rect.Size().y / own.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::DrawBar(DrawList& list, const Rect& rect, float amount, Color tint) const {
    const Rect part = FilledPart(fill, amount);
    const Rect shown{rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
    if (mode == ImageMode::Tiled) {
        list.AddTiled(sprite, shown, sprite.Size() * pixelScale, tint);
    } else if (mode == ImageMode::Stretch && !sprite.Border().IsEmpty()) {
        list.AddSliced(sprite, shown, tint, pixelScale);
    } else {
        // `part` goes along with `shown` so that the picture is cut by the same fractions as the
        // rectangle.
        list.AddQuad(list.Region(sprite, rect.Size()), shown, tint, part);
    }
}

void Image::DrawRadial(DrawList& list, const Rect& rect, float amount, Color tint) const {
    constexpr float kSlice = 1.0f / 8;  // so that every corner of the picture is the corner of a slice
    constexpr int kTriangle[] = {0, 1, 2};
    const AtlasRegion region = list.Region(sprite, rect.Size());
    const float direction = fill == Fill::Clockwise ? 1 : -1;
    const auto vertex = [&](Vec2 fraction) { return Vertex{rect.min + rect.Size() * fraction, fraction, tint}; };
    // An amount of 0.3 takes three slices, the last one reaching only from 0.25 to 0.3.
    for (int slice = 0; slice * kSlice < amount; ++slice) {
        const float from = slice * kSlice;
        const float to = std::min(from + kSlice, amount);
        const Vertex corners[] = {vertex(Vec2(0.5f)), vertex(EdgePoint(from * direction)),
                                  vertex(EdgePoint(to * direction))};
        list.AddTriangles(region, corners, kTriangle);
    }
}

}  // namespace duskrun
