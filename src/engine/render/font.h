#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/atlas_region.h"

namespace duskrun {

enum class FontWeight { Bold, Heavy };

/// One character's picture, and the rectangle it covers relative to the pen on the baseline.
struct Glyph {
    AtlasRegion region;
    Rect bounds{};
};

/// A weight of the game's typeface, which covers English and Japanese. A `size` is the height of the em square in the
/// caller's units; metrics are proportional to it and do not depend on the window. Draw with `DrawList::AddGlyph`.
class Font {
public:
    static Font& Get(FontWeight weight = FontWeight::Bold);
    ~Font();

    /// The files that the weights are read from.
    static std::vector<std::string> Files();
    /// Opens each file as a font. Throws, with one line for the player, at the first that cannot be opened: the game
    /// checks its own at launch, as without them it would run with every button and text blank. A name that holds no
    /// regular file, such as a pipe, is refused without being opened, here and wherever a font is opened.
    static void CheckFiles(const std::vector<std::string>& files = Files());

    bool HasGlyph(char32_t character) const;
    /// How far the pen moves past this character.
    float Advance(char32_t character, float size) const;
    /// From the baseline up to the top of a line.
    float Ascent(float size) const;
    /// From the baseline down to the bottom of a line; positive.
    float Descent(float size) const;
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }
    /// The height of a capital letter, for centring a line by eye.
    float CapHeight(float size) const;

    /// The character grown by `outline` on every side, rasterised for `pixelsPerUnit`. Valid for this frame only.
    Glyph Rasterise(char32_t character, float size, float outline, float pixelsPerUnit);

private:
    struct Face;

    explicit Font(FontWeight weight);

    std::unique_ptr<Face> face_;
};

}  // namespace duskrun
