/*
 * Finds nodes in the scene tree by the end of their path, and tells where they are and whether a
 * press would reach them. The public functions that report positions settle the layouts first, as
 * the boxes could be out of date; the helpers rely on that.
 */
#include "drive/scene_search.h"

#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace duskrun {
namespace {

// Matches whole names from the node upwards: for "Shop/Buy" the node must be Buy and its parent
// Shop. "Buy" does not match a node named BigBuy.
bool PathEndsIn(const Node& node, std::string_view path) {
    if (!path.ends_with(node.Name())) return false;
    path.remove_suffix(node.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && node.Parent() && PathEndsIn(*node.Parent(), path.substr(0, path.size() - 1));
}

// Goes on below a match too, so nested nodes of the same name are all found, the outer one first.
// The parent itself is not tested.
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : parent.Children()) {
        if (PathEndsIn(*child, name)) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

Vec2 CentreOf(Node& node) {
    const Ref<RectTransform> box = node.GetComponent<RectTransform>();
    return box ? box->WorldRect().Center() : node.Position();
}

// A hidden child is left out with everything below it. The empty string padded to twice the depth
// makes the indent, four spaces at depth 2.
void Describe(const Node& parent, int depth, std::string& lines) {
    for (Node* child : parent.Children()) {
        if (!child->IsActive()) continue;
        const Vec2 centre = CentreOf(*child);
        lines += fmt::format("{:{}}{} ({:.0f}, {:.0f})", "", depth * 2, child->Name(), centre.x, centre.y);
        if (const Ref<Text> text = child->GetComponent<Text>()) lines += fmt::format(" {:?}", text->GetText());
        lines += '\n';
        Describe(*child, depth + 1, lines);
    }
}

/// Layouts are otherwise arranged only for drawing and for pointer events, neither of which may have happened lately.
void SettleLayouts() { Canvas::ShownGraphics(); }

}  // namespace

std::vector<Node*> NodesNamed(std::string_view name) {
    std::vector<Node*> found;
    CollectNamed(World::Current().Root(), name, found);
    return found;
}

Vec2 ScreenCentre(Node& node) {
    SettleLayouts();
    return CentreOf(node);
}

std::optional<std::string> ObstacleToTapping(Node& node) {
    if (!node.IsActive()) return fmt::format("{} is hidden", node.Path());
    const Vec2 centre = ScreenCentre(node);
    const std::string place = fmt::format("{} at ({:.0f}, {:.0f})", node.Path(), centre.x, centre.y);
    if (!Rect{{0, 0}, Screen::Size()}.Contains(centre)) return place + " is off the screen";

    const Node* hit = PointerDispatcher::HitTest(centre);
    // A hit on a descendant counts as well, such as the label that covers the middle of a button.
    if (hit && (hit == &node || hit->IsBelow(node))) return std::nullopt;
    // With no hit, or one on an ancestor, nothing lies over the node: the press went past the node
    // itself.
    if (!hit || node.IsBelow(*hit)) return place + " is clipped, or takes no presses";
    return fmt::format("{} is covered by {}", place, hit->Path());
}

std::string DescribeTree(const Node& parent) {
    SettleLayouts();
    std::string lines;
    Describe(parent, 0, lines);
    return lines;
}

}  // namespace duskrun
