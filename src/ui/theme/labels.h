#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"

namespace duskrun::theme {

/// The look of a label. Start from one of those below: `kBody.Left().Colored(kGold)`.
/// Every label shrinks to fit its rectangle, down to the smallest size that can be read.
struct LabelStyle {
    TextStyle text;
    Color color = kText;

    constexpr LabelStyle Colored(Color other) const { return {text, other}; }
    constexpr LabelStyle Aligned(Anchor align) const {
        LabelStyle changed = *this;
        changed.text.align = align;
        return changed;
    }
    constexpr LabelStyle Left() const { return Aligned(Anchor::Left); }
    constexpr LabelStyle Right() const { return Aligned(Anchor::Right); }
    constexpr LabelStyle Sized(float size) const {
        LabelStyle changed = *this;
        changed.text.outline *= size / text.size;
        changed.text.size = size;
        return changed;
    }
};

/// Heavy and outlined, so that it reads on any ground.
constexpr LabelStyle Outlined(float size) {
    return {{.size = size,
             .minSize = kMinTextSize,
             .weight = FontWeight::Heavy,
             .outline = 2 + size * 0.06f,
             .lineSpacing = 1.15f}};
}

inline constexpr LabelStyle kBanner = Outlined(96);
inline constexpr LabelStyle kTitle = Outlined(60);
inline constexpr LabelStyle kHeading = Outlined(46);
/// Counts and short words over pictures.
inline constexpr LabelStyle kNumber = Outlined(36);
/// Sentences on a panel.
inline constexpr LabelStyle kBody{{.size = 38, .minSize = kMinTextSize}};
inline constexpr LabelStyle kCaption{{.size = 32, .minSize = kMinTextSize}, kTextMuted};

/// A term in the current language. Like `AddText` it starts 600 wide and one line high.
Placed<Text> AddLabel(Node& parent, std::string name, std::string term, const LabelStyle& style = kBody);
/// A string as it stands.
Placed<Text> AddText(Node& parent, std::string name, std::string text = {}, const LabelStyle& style = kBody);

/// A picture that keeps its proportions and lets the pointer through, unless it lies in a button: then it is a part
/// of the button. With no address it shows nothing until it is given a sprite.
Placed<Image> AddIcon(Node& parent, std::string name, std::string_view address = {}, float size = 100);
/// A picture stretched (or nine-sliced) over its rectangle, which starts at the picture's size. Like an icon it lets
/// the pointer through, or is a part of the button that it lies in. With no address it is a plain rectangle.
Placed<Image> AddImage(Node& parent, std::string name, std::string_view address, Color tint = Color::White());

}  // namespace duskrun::theme
