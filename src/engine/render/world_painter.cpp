#include "engine/render/world_painter.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace duskrun {
namespace {

float DepthOf(const Sorting& sorting, const Node& node) {
    if (sorting.sortingLayer != SortingLayer::Actors) return 0;
    const float y = node.Position().y + sorting.sortOffsetY;
    return std::isnan(y) ? 0 : -y;  // sorting needs a total order
}

}  // namespace

void WorldPainter::Paint(const Camera& camera, DrawList& list) {
    const Rect view = camera.ViewRect();
    visible_.clear();
    for (Renderer* renderer : Renderer::AllEnabled()) {
        renderer->Invoke([&] {
            if (renderer->WorldBounds().Overlaps(view)) visible_.push_back({KeyOf(*renderer), renderer});
        });
    }
    std::ranges::sort(visible_, {}, &Entry::key);

    const Affine worldToPixels = camera.WorldToPixels();
    for (const Entry& entry : visible_) {
        list.SetTransform(worldToPixels);
        list.SetBlend(entry.renderer->additive ? Blend::Additive : Blend::Alpha);
        entry.renderer->Invoke([&] { entry.renderer->Draw(list, worldToPixels); });
    }
    DebugLines::Draw(list, worldToPixels);
}

WorldPainter::SortKey WorldPainter::KeyOf(const Renderer& renderer) {
    const SortingGroup* group = renderer.ignoreGroup ? nullptr : renderer.Group();
    if (group) {
        return {.layer = static_cast<int>(group->sortingLayer),
                .order = group->sortingOrder,
                .depth = DepthOf(*group, group->GetNode()),
                .group = group->Id().slot,
                .orderInGroup = renderer.sortingOrder,
                .serial = renderer.Serial()};
    }
    return {.layer = static_cast<int>(renderer.sortingLayer),
            .order = renderer.sortingOrder,
            .depth = DepthOf(renderer, renderer.GetNode()),
            .additive = renderer.additive,
            .serial = renderer.Serial()};
}

}  // namespace duskrun
