/*
 * Adds the ornaments of the theme: ribbons, dividers, badges, tags, lights, the dusk sky and the
 * dim. Most are an image with a starting size that the caller can change through the returned
 * placement. Ribbon and Tag also put a component on the image's node to keep its parts at hand.
 * The sky is the exception, as it draws its own gradient and carries stars and hills as children.
 */
#include "ui/theme/decorations.h"

#include "engine/render/draw_list.h"
#include "engine/ui/layout.h"
#include "ui/theme/accent_art.h"
#include "ui/theme/motion.h"

namespace duskrun::theme {
namespace {

constexpr Vec2 kRibbonSize{720, 130};
constexpr Vec2 kTagSize{160, 54};
constexpr float kDividerWidth = 800;
constexpr float kBadgeSize = 54;
constexpr float kBadgeInset = 12;
constexpr float kRaysSize = 700;
constexpr float kGlowSize = 400;
/// How far a dim reaches past its parent, which may be the safe area.
constexpr float kDimOverhang = 400;

/// Night at the top, the last of the light at the bottom.
class DuskSky : public Graphic {
public:
    void Draw(DrawList& list, float opacity) override {
        struct Band {
            float height;
            Color color;
        };
        // Heights are shares of the rectangle, rising from 0 at the bottom to 1 at the top. They
        // must stay in rising order, since each quad spans two neighbours.
        constexpr Band kBands[] = {
            {0, Color::Hex(0x8A4468)}, {0.2f, Color::Hex(0x4A2B63)}, {0.5f, Color::Hex(0x281C4C)}, {1, kBackground}};
        const Rect rect = Box().LocalRect();
        const AtlasRegion white = list.Region({}, rect.Size());
        const auto corner = [&](float x, const Band& band) {
            return Vertex{
                {x, Lerp(rect.min.y, rect.max.y, band.height)}, Vec2(0.5f), Faded(band.color * color, opacity)};
        };
        // Four bands make three quads. Neighbouring quads use the same colour where they meet, so
        // the gradient has no seam. In a sky 1000 tall the middle quad runs from 200 to 500.
        for (size_t i = 1; i < std::size(kBands); ++i) {
            const Band &low = kBands[i - 1], &high = kBands[i];
            list.AddQuad(white, {corner(rect.min.x, low), corner(rect.max.x, low), corner(rect.max.x, high),
                                 corner(rect.min.x, high)});
        }
    }
};

void AddStars(Node& sky) {
    constexpr int kStarCount = 34;
    // Steps of these two fractions spread points evenly, without a visible pattern.
    constexpr Vec2 kScatter{0.7548777f, 0.5698403f};
    constexpr float kHorizon = 0.28f;
    for (int i = 1; i <= kStarCount; ++i) {
        // The points depend only on the index, so the sky looks the same each time. Star 1 gets
        // about (0.75, 0.57), which the next line lifts to a height of 0.28 + 0.72 * 0.57 = 0.69.
        const Vec2 spread = glm::fract(kScatter * static_cast<float>(i));
        const Vec2 spot{spread.x, Lerp(kHorizon, 1.0f, spread.y)};
        // Sizes cycle through 30, 24, 18 and 12 as the index rises.
        const float size = 12 + static_cast<float>(i * 7 % 4) * 6;
        // Stars fade towards the horizon: the alpha runs from 0.12 at the lowest to 0.42 at the
        // top.
        Node& star = AddImage(sky, "Star", "ui/sparkle", kText.WithAlpha(0.12f + 0.3f * spread.y))
                         .Anchors(spot, spot)
                         .Size(size);
        // Every third star pulses, 11 of the 34, with a timing that varies by its position so that
        // they do not beat together.
        if (i % 3 == 0) Pulse(star, 0.3f, 2 + spread.x * 2);
    }
}

}  // namespace

void Ribbon::SetAccent(Accent accent) { cloth->sprite = Sprite(AccentArt("ribbon", accent)); }

Placed<Ribbon> AddRibbon(Node& parent, std::string name, std::string term, Accent accent) {
    const auto cloth = AddImage(parent, std::move(name), AccentArt("ribbon", accent)).Size(kRibbonSize);
    Ribbon& ribbon = cloth.Add<Ribbon>();
    ribbon.cloth = cloth;
    ribbon.label = AddLabel(cloth, "Label", std::move(term), kTitle.Sized(56)).Stretch({84, 6, 84, 30});
    return ribbon;
}

Placed<Image> AddDivider(Node& parent, std::string name) {
    const auto line = AddImage(parent, std::move(name), "ui/divider").Width(kDividerWidth);
    AddImage(line, "Diamond", "ui/sparkle", kTextMuted).Size(30);
    return line;
}

Placed<Image> AddBadge(Node& parent, std::string name) {
    const auto badge =
        AddIcon(parent, std::move(name), "ui/badge", kBadgeSize).Anchor(Anchor::TopRight).Pivot(Anchor::Center);
    // Without this, a row or column on the parent would arrange the badge as one of its entries.
    badge.Add<IgnoreLayout>();
    Pulse(badge, 0.08f);
    // The badge's centre lies 12 inside both edges, so with half its size at 27 it sticks out by
    // 15.
    return badge.At(-kBadgeInset, -kBadgeInset);
}

Placed<Tag> AddTag(Node& parent, std::string name, std::string term, Color color) {
    const auto plate = AddImage(parent, std::move(name), "ui/tag", color).Size(kTagSize);
    Tag& tag = plate.Add<Tag>();
    tag.plate = plate;
    tag.label = AddLabel(plate, "Label", std::move(term), Outlined(32)).Stretch({10, 0});
    return tag;
}

Placed<Image> AddRays(Node& parent, std::string name, Color color) {
    const auto glow = AddGlow(parent, std::move(name), color).Size(kRaysSize);
    // The beams are a child, so they turn while the glow stands still, and they stretch with it
    // when a caller changes its size.
    const auto beams = AddImage(glow, "Beams", "ui/rays", color).Stretch();
    // AddGlow has set this for the glow alone. The beams are an image of their own and need it
    // too.
    beams->answersForControl = false;
    Spin(beams);
    return glow;
}

Placed<Image> AddGlow(Node& parent, std::string name, Color color) {
    // A tap beside a button that it lights goes to what lies there.
    const auto glow = AddImage(parent, std::move(name), "ui/glow", color).Size(kGlowSize);
    glow->answersForControl = false;
    return glow;
}

Placed<Graphic> AddBackdrop(Node& parent, std::string name) {
    Graphic& sky = AddBox(parent, std::move(name)).Stretch().Add<DuskSky>();
    AddStars(sky.GetNode());
    AddImage(sky.GetNode(), "Hills", "ui/backdrop_hills").Anchor(Anchor::Bottom).StretchX();
    return sky;
}

Placed<Image> AddDim(Node& parent, std::string name) {
    // A negative inset reaches outwards: over a parent 1080 wide the dim is 1880 wide.
    return AddBox(parent, std::move(name)).Stretch(-kDimOverhang).Add<Image>(Sprite(), kDim);
}

}  // namespace duskrun::theme
