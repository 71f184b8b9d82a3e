/*
 * Makes the theme's texts and pictures, each as a component on a new box under the parent.
 * AddLabel runs through AddText with an empty string and then sets the term, so size, colour and
 * currency sprites are settled in one place.
 */
#include "ui/theme/labels.h"

#include "ui/theme/prices.h"

namespace duskrun::theme {
namespace {

constexpr float kLabelWidth = 600;
constexpr float kLineHeight = 1.5f;

/// An image that stays empty without a sprite, instead of turning into a white square.
class Icon : public Image {
public:
    using Image::Image;

    void Draw(DrawList& list, float opacity) override {
        if (sprite) Image::Draw(list, opacity);
    }
    // With no sprite nothing is drawn, so no point counts as hit either.
    bool DrawsAt(Vec2 point) override { return sprite && Image::DrawsAt(point); }
};

}  // namespace

Placed<Text> AddLabel(Node& parent, std::string name, std::string term, const LabelStyle& style) {
    return AddText(parent, std::move(name), {}, style)->SetTerm(std::move(term));
}

Placed<Text> AddText(Node& parent, std::string name, std::string text, const LabelStyle& style) {
    UseCurrencySprites();
    // A kBody label of size 38 gets a box 600 wide and 38 * 1.5 = 57 high.
    Text& label =
        AddBox(parent, std::move(name)).Size(kLabelWidth, style.text.size * kLineHeight).Add<Text>(style.text);
    label.color = style.color;
    return label.SetText(std::move(text));
}

Placed<Image> AddIcon(Node& parent, std::string name, std::string_view address, float size) {
    Image& icon = AddBox(parent, std::move(name)).Size(size, size).Add<Icon>(Sprite(address));
    icon.mode = ImageMode::KeepAspect;
    icon.blocksPointer = false;
    return icon;
}

Placed<Image> AddImage(Node& parent, std::string name, std::string_view address, Color tint) {
    Image& image = AddBox(parent, std::move(name)).Add<Image>(Sprite(address), tint);
    image.blocksPointer = false;
    // Without a sprite there is no picture to take a size from, so the box keeps its own.
    if (image.sprite) image.SetNativeSize();
    return image;
}

}  // namespace duskrun::theme
