/*
 * Turns the enabled canvases into one flat, ordered list of graphics and draws it in screen
 * pixels. A canvas with no other canvas above it fits itself to the screen, while a nested one
 * only changes the state handed to its nodes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/pointer_dispatcher.h"

namespace duskrun {
namespace {

Rect ScreenRect() { return {Vec2(0), Screen::Size()}; }

}  // namespace

Canvas& Canvas::AddTo(Node& node, int sortOrder) {
    Canvas& canvas = node.Add<Canvas>(sortOrder);
    canvas.Arrange();
    return canvas;
}

std::vector<ShownGraphic> Canvas::ShownGraphics() {
    std::vector<ShownGraphic> shown;
    for (Canvas* canvas : World::Get<EnabledList<Canvas>>().Current()) {
        // Nested canvases are not starting points, or their nodes would be listed twice.
        if (canvas->IsRoot()) CollectGraphics(canvas->GetNode(), ScreenRect(), shown);
    }
    // The sort has to be stable: graphics of equal order keep the sequence in which they were
    // collected.
    std::ranges::stable_sort(shown, {}, [](const ShownGraphic& item) { return item.state.sortOrder; });
    return shown;
}

void Canvas::DrawAll(DrawList& list) { DrawGraphics(ShownGraphics(), list, Screen::ToPixels()); }

void Canvas::Arrange() {
    if (IsRoot()) Box().Size(Screen::Size()).At(Screen::Size() / 2.0f);
}

void Canvas::PassDown(UiState& state) {
    state.sortOrder = sortOrder;
    state.clip = ScreenRect();
}

void Canvas::OnEnable() {
    // The base call registers the canvas for the regular layout passes, which refit it when the
    // screen size changes.
    Layout::OnEnable();
    World::Get<EnabledList<Canvas>>().Add(*this);
    World::Get<PointerDispatcher>();  // starts it
    Arrange();
}

bool Canvas::IsRoot() {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

}  // namespace duskrun
