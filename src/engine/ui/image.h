#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace duskrun {

enum class ImageMode {
    /// Stretched over the rectangle; nine-sliced if the picture has a slice border.
    Stretch,
    /// As large as fits without distortion, in the middle.
    KeepAspect,
    Tiled,
};

/// How an image shows a `fillAmount` below 1. The radial ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A tinted picture in the UI. Without a sprite it is a plain rectangle of its colour.
class Image : public Graphic {
public:
    Sprite sprite;
    ImageMode mode = ImageMode::Stretch;
    /// The size of slice borders and tiles, relative to the picture's own.
    float pixelScale = 1;
    Fill fill = Fill::FromLeft;
    /// From 0 to 1. A nine-sliced bar keeps both of its ends as it shortens; any other picture is cut off.
    float fillAmount = 1;
    bool additive = false;
    /// Shows the picture without its colours, as for something locked.
    bool greyedOut = false;

    Image() = default;
    explicit Image(Sprite picture, Color tint = Color::White()) : sprite(picture) { color = tint; }

    /// Gives the rectangle the picture's own size.
    void SetNativeSize() { Box().Size(sprite.Size()); }

    void Draw(DrawList& list, float opacity) override;
    /// Where the picture shows, as it is laid out (stretched, nine-sliced, kept to its aspect, tiled or filled in
    /// part), and not in its transparent margin; without a sprite, on the whole of its rectangle.
    bool DrawsAt(Vec2 point) override;

private:
    Rect PictureRect();
    void DrawBar(DrawList& list, const Rect& rect, float amount, Color tint) const;
    void DrawRadial(DrawList& list, const Rect& rect, float amount, Color tint) const;
};

}  // namespace duskrun
