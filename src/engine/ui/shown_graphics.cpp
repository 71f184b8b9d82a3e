#include "engine/ui/shown_graphics.h"

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace duskrun {
namespace {

/// How far a badge, a glow or a line of text may stick out of its rectangle and still be drawn at the edge of sight.
constexpr float kOverhang = 120;

bool IsInSight(RectTransform& box, const UiState& state) {
    return !state.clip.IsEmpty() && state.toCanvas.Bounds(box.LocalRect().Expanded(kOverhang)).Overlaps(state.clip);
}

void Visit(Node& node, UiState state, std::vector<ShownGraphic>& shown) {
    const Ref<RectTransform> box = node.GetComponent<RectTransform>();
    if (box) box->LocalRect();  // brings the node's position up to date
    state.toCanvas = node.LocalToWorld();
    if (state.cullsChildren && box && !IsInSight(*box, state)) return;
    state.cullsChildren = false;

    const size_t firstOwn = shown.size();
    // By index, since a component that asks for a missing rectangle adds one.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        auto* component = node.ComponentAs<UiComponent>(i);
        if (!component || !component->IsEnabled()) continue;
        component->PassDown(state);
        if (Graphic* graphic = component->AsGraphic()) shown.push_back({graphic, {}});
    }
    if (shown.size() > firstOwn && !IsInSight(shown.back().graphic->Box(), state)) shown.resize(firstOwn);
    for (size_t i = firstOwn; i < shown.size(); ++i) shown[i].state = state;

    for (Node* child : node.Children()) {
        if (child->IsActiveSelf()) Visit(*child, state, shown);
    }
}

}  // namespace

void CollectGraphics(Node& root, const Rect& view, std::vector<ShownGraphic>& shown) {
    Visit(root, {.clip = view}, shown);
}

void DrawGraphics(std::span<const ShownGraphic> shown, DrawList& list, const Affine& canvasToPixels) {
    list.SetBlend(Blend::Alpha);
    for (const auto& [graphic, state] : shown) {
        if (state.alpha * graphic->color.a <= 0 || state.toCanvas.Determinant() == 0) continue;
        list.SetTransform(canvasToPixels);
        list.PushClip(state.clip);
        list.SetTransform(canvasToPixels * state.toCanvas);
        graphic->Draw(list, state.alpha);
        list.PopClip();
    }
}

}  // namespace duskrun
