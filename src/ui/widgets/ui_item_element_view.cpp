/*
 * Builds the nodes of a cell and hands them to its `UI_ItemElement`, which later fills and
 * switches them. The pictures are anchored by fractions under one "Body" node, so they follow the
 * cell's size, and the pop scales that node alone. Item and piece share one tree, with the parts
 * of both made here.
 */
#include "engine/anim/clip_player.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

using namespace theme;

/// An icon over this part of its parent, given in fractions.
Placed<Image> AddIconOver(Node& parent, std::string name, std::string_view address, Vec2 min, Vec2 max) {
    const auto icon = AddIcon(parent, std::move(name), address).Anchors(min, max);
    // With no size beyond the anchors, the rectangle is exactly the given fractions. The item's
    // icon spans 0.13 to 0.87, which is 125.8 units of a cell of 170.
    icon.Box().SizeDelta({0, 0});
    return icon;
}

Node& AddCheckMark(Node& parent, std::string name) {
    const auto shade = AddImage(parent, std::move(name), "ui/panel_flat", kOutline.WithAlpha(0.6f)).Stretch().Hidden();
    AddIconOver(shade, "Check", "icons/ui/check", Vec2(0.2f), Vec2(0.8f));
    return shade;
}

UI_StarLevel& AddStarBadge(Node& parent) {
    auto& badge = AddBox(parent, "Stars").Stretch().Add<UI_StarLevel>();
    // The star reaches 0.08 past the top right corner. It is switched by the star count, apart
    // from the badge's own node, which `ActiveElement` switches with the layout.
    badge.sizeObject = AddIconOver(badge.GetNode(), "Star", "icons/ui/star", {0.64f, 0.64f}, {1.08f, 1.08f}).Hidden();
    badge.starLeveltext = AddText(*badge.sizeObject, "Count", "", kNumber.Sized(kMinTextSize)).Size(60, 44).At(0, -2);
    return badge;
}

}  // namespace

UI_ItemElement& BuildItemCell(Node& node) {
    RectTransform::Of(node).Size(Vec2(UI_ItemElement::kSize));
    auto& cell = node.Add<UI_ItemElement>();
    Node& body = AddBox(node, "Body").Stretch();
    cell.rarityBoardImage = AddImage(body, "Board", "ui/frame_normal").Stretch();
    cell.itemIconImage = AddIconOver(body, "Icon", "", {0.13f, 0.17f}, {0.87f, 0.91f});
    cell.image_euipTypeIconRarity =
        AddIconOver(body, "SlotFrame", "ui/frame_normal_small", {-0.05f, 0.7f}, {0.3f, 1.05f});
    cell.image_euipTypeIcon = AddIconOver(body, "Slot", "icons/ui/part_0", {0, 0.75f}, {0.25f, 1});

    LabelStyle figure = kNumber.Right();
    figure.text.wrap = false;
    // Count and level lie in the same place, since one layout shows one of them.
    const auto addFigure = [&](std::string name) {
        return AddText(body, std::move(name), "", figure).Anchor(Anchor::Bottom).At(0, 4).Height(48).StretchX(-10, 10);
    };
    cell.amountText = addFigure("Amount");
    cell.tmp_level = addFigure("Level");
    cell.starLevel = AddStarBadge(body);
    cell.equipObj = AddIconOver(body, "Worn", "icons/ui/equip", {-0.04f, -0.04f}, {0.3f, 0.3f}).Hidden();
    cell.claimedObject = AddCheckMark(body, "Claimed");
    cell.selectObj = AddCheckMark(body, "Selected");
    // This touches the texts, slot pictures, badge and selection mark, so it must come after they
    // are all assigned.
    cell.ActiveElement(true);

    cell.simpleAnim = node.Add<ClipPlayer>();
    cell.simpleAnim->unscaled = true;
    // The name is the one that `Init` plays, and "Body" must match the box made above.
    cell.simpleAnim->Add(Clip("Default").Scale("Body", {{0, 0}, {0.3f, 1, Ease::OutBack}}));
    return cell;
}

Placed<UI_ItemElement> AddItemCell(Node& parent, std::string name, float size) {
    // The size given here replaces the default of 170 set by `BuildItemCell`.
    return Placed(BuildItemCell(parent.AddChild(std::move(name)))).Size(size);
}

}  // namespace duskrun
