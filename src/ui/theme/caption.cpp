#include "ui/theme/caption.h"

namespace duskrun::theme {
namespace {

constexpr float kSidePadding = 16;
constexpr float kIconGap = 10;
constexpr float kLargestText = 68;
// Shares of the rectangle's height.
constexpr float kLoneIconShare = 0.76f;
constexpr float kIconShare = 0.62f;
constexpr float kOneLineTextShare = 0.42f;
constexpr float kUpperLineShare = 0.56f;
constexpr float kStackedTextShare = 0.66f;  // of the line's own height
// The two lines sit closer together than their rectangles would put them: shares of the other line's height.
constexpr float kUpperLineRise = 0.34f;
constexpr float kLowerLineDrop = 0.46f;
constexpr float kShortestLine = kMinTextSize * 1.3f;
/// Keeps a text that fits exactly from being wrapped by rounding.
constexpr float kWidthSlack = 2;

bool Shows(const Text& text) { return text.GetNode().IsActiveSelf() && !text.GetText().empty(); }

/// Sets the text's size, and answers the width it then wants.
float Resize(Text& text, float size) {
    text.style.size = std::round(std::clamp(size, kMinTextSize, kLargestText));
    text.style.outline = Outlined(text.style.size).text.outline;
    return Shows(text) ? text.NaturalSize().x + kWidthSlack : 0;
}

}  // namespace

void Caption::Arrange() {
    const Vec2 room = Box().Size();
    const bool stacked = Shows(*subLabel);
    const float upper = stacked ? room.y * kUpperLineShare : room.y;
    const float lower = room.y - upper;
    const float suitedSize = upper * (stacked ? kStackedTextShare : kOneLineTextShare);
    const float wanted =
        std::max(Resize(*label, textSize > 0 ? textSize : suitedSize), Resize(*subLabel, lower * kStackedTextShare));
    const bool hasIcon = icon->sprite && icon->GetNode().IsActiveSelf();
    if (wanted == 0) {
        icon->Box().Size(room * kLoneIconShare).At(0, 0);
        return;
    }

    const float iconSide = hasIcon ? room.y * kIconShare : 0;
    const float lead = hasIcon ? iconSide + kIconGap : 0;
    const float width = std::min(wanted, room.x - 2 * kSidePadding - lead);
    icon->Box().Size(iconSide, iconSide).At((iconSide - lead - width) / 2, 0);
    label->Box().Size(width, upper).At(lead / 2, stacked ? lower * kUpperLineRise : 0);
    subLabel->Box().Size(width, std::max(lower, kShortestLine)).At(lead / 2, -upper * kLowerLineDrop);
}

Placed<Caption> AddCaption(Node& parent, std::string name, const CaptionContent& content) {
    Node& node = AddBox(parent, std::move(name)).Stretch();
    const Ref<Image> icon = AddIcon(node, "Icon", content.icon);
    const Ref<Text> label = AddText(node, "Label", content.text, kHeading);
    const Ref<Text> subLabel = AddText(node, "SubLabel", content.subText, kNumber);
    if (!content.term.empty()) label->SetTerm(content.term);

    Caption& caption = node.Add<Caption>();
    caption.icon = icon;
    caption.label = label;
    caption.subLabel = subLabel;
    return caption;
}

}  // namespace duskrun::theme
