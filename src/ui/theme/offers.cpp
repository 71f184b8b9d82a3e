/*
 * Composes offer decorations from the theme's image and text builders, and answers the piece that
 * a caller goes on to change: the card, the picture or the time's text.
 */
#include "ui/theme/offers.h"

#include "ui/theme/decorations.h"
#include "ui/theme/motion.h"

namespace duskrun::theme {

Placed<Image> AddBrightCard(Node& parent, std::string name, Color color) {
    return AddImage(parent, std::move(name), "ui/panel_bright", color);
}

Placed<Image> AddShowpiece(Node& parent, std::string_view art, float size, Vec2 position) {
    Node& stand = AddBox(parent, "Showpiece").At(position);
    AddRays(stand, "Rays", kText.WithAlpha(0.7f)).Size(size * 1.4f);
    const auto picture = AddIcon(stand, "Picture", art, size);
    // The picture alone bobs; the stand and its rays keep their place.
    Float(picture, 8);
    return picture;
}

Placed<Text> AddTimeLeft(Node& parent, Anchor anchor, Vec2 position) {
    const auto pill = AddImage(parent, "TimeLeft", "ui/pill").Anchor(anchor).At(position).Size(440, 64);
    AddIcon(pill, "Clock", "icons/ui/clock", 60).Anchor(Anchor::Left).At(4, 0);
    // The left margin of 64 clears the clock, which starts at 4 and is 60 wide.
    return AddText(pill, "Time", "", kNumber.Sized(32)).Stretch({64, 0, 16, 0});
}

}  // namespace duskrun::theme
