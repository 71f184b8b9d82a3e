/*
 * Builds the node tree of a card and stores the parts in the component's public references, so its
 * methods can fill in texts, pictures and stars without searching the tree. Texts and the skill
 * icon start out empty. The large and the compact form come from the same code and differ in their
 * sizes and in the hint frame.
 */
#include "ui/battle/ui_skill_card.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace theme;

constexpr int kStarCount = 5;
constexpr int kHintIconCount = 6;
constexpr float kStarSize = 46;

/// An empty star in a row, and on it the star that gets coloured.
Image& AddStar(Node& row, std::string_view picture) {
    // The inner call makes the socket and serves as the parent of the star. The star is what gets
    // returned, so colouring or hiding it leaves the socket in view.
    return AddIcon(AddIcon(row, "Socket", "icons/ui/star_empty", kStarSize), "Star", picture, kStarSize);
}

void AddHintFrame(UI_LevelUp_SkillContent& card, Node& parent, float left) {
    const auto frame = AddImage(parent, "Evolves", "ui/pill").Anchor(Anchor::BottomLeft).At(left, 28).Size(690, 68);
    card.object_evolve = frame;
    AddLabel(frame, "Label", "battle_evolves", kNumber.Sized(30).Left().Colored(kGold))
        .Anchor(Anchor::Left)
        .At(24, 0)
        .Size(190, 50);
    // The icons stand 74 apart from 220 on, so the sixth is at 220 + 74 * 5 = 590 in a frame 690
    // wide. More icons need a wider frame.
    for (int i = 0; i < kHintIconCount; ++i) {
        card.image_evolveIcons.push_back(
            AddIcon(frame, "Skill", "", 66).Anchor(Anchor::Left).At(220 + 74 * float(i), 0));
    }
}

}  // namespace

UI_LevelUp_SkillContent& BuildSkillCard(Node& parent, std::string name, bool compact) {
    const float height = compact ? 236 : 340, iconSize = compact ? 150 : 200, left = iconSize + 70;
    auto& card = AddBox(parent, std::move(name)).Size(1000, height).Add<UI_LevelUp_SkillContent>();
    Node& node = card.GetNode();
    card.sprite_skill = Sprite("ui/card_attack");
    card.sprite_supportSkill = Sprite("ui/card_support");
    card.sprite_evolve = Sprite("ui/card_evolve");
    card.image_back = AddImage(node, "Back", "ui/card_attack").Stretch();

    Node& seat = AddImage(node, "Seat", "ui/panel_sunken").Anchor(Anchor::Left).At(36, 2).Size(iconSize + 6);
    card.obj_boardEff = AddRays(seat).Size(iconSize * 2.1f);
    card.image_skill = AddIcon(seat, "Icon", "", iconSize - 24);
    card.obejct_isNew = AddTag(node, "New", "battle_new").Anchor(Anchor::TopLeft).At(14, 12);
    card.obejct_isNew->SetLocalRotation(6);

    // Left edge and width add up to 720 in both forms: 220 + 500 when compact, 270 + 450 when
    // large. That keeps a long name clear of the stars at the right.
    card.tmp_skillName =
        AddText(node, "Name", "", kHeading.Left()).Anchor(Anchor::TopLeft).At(left, -22).Size(720 - left, 68);
    LabelStyle detail = kBody.Sized(compact ? 33 : 36).Aligned(Anchor::TopLeft);
    detail.text.lineSpacing = 1.18f;
    card.tmp_skillDetail = AddText(node, "Detail", "", detail).Stretch({left, 96, 34, compact ? 22.0f : 100.0f});

    const auto addStarRow = [&](std::string rowName) {
        const auto row = AddRow(node, std::move(rowName), 2).Anchor(Anchor::TopRight).At(-34, -32).Size(240, kStarSize);
        row->align = Anchor::Right;
        return row;
    };
    card.obejct_level = addStarRow("Stars");
    for (int i = 0; i < kStarCount; ++i)
        card.image_levelStars.emplace_back(AddStar(*card.obejct_level, "ui/star_plain"));
    card.obejct_level_evo = addStarRow("EvolutionStar");
    card.image_levelStars_evo = AddStar(*card.obejct_level_evo, "ui/star_evolved");
    // A compact card keeps `object_evolve` null and `image_evolveIcons` empty, so code that fills
    // in the hints has to test for that.
    if (!compact) AddHintFrame(card, node, left);
    return card;
}

}  // namespace duskrun
