#include "engine/render/world_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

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

/// The number as an unsigned one of the same order.
std::uint32_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }

/// The same for a number that is not NaN; -0 and 0 come out the same.
std::uint32_t Ordered(float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

/// The renderers of a crowd lie all over the heap, and culling or drawing one takes little work once it is fetched; so
/// each is fetched this many turns before its own.
constexpr std::size_t kFetchAhead = 8;

/// The first lines of a renderer, where its switches, its node and the common fields of its kind lie.
void Prefetch(const Renderer* renderer) {
    const char* bytes = reinterpret_cast<const char*>(renderer);
    for (int line = 0; line < 3; ++line) __builtin_prefetch(bytes + 64 * line);
}

}  // namespace

void WorldPainter::Paint(const Camera& camera, DrawList& list) {
    const Rect view = camera.ViewRect();
    visible_.clear();
    const std::span<Renderer* const> enabled = Renderer::AllEnabled();
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        if (i + kFetchAhead < enabled.size()) Prefetch(enabled[i + kFetchAhead]);
        Renderer* renderer = enabled[i];
        renderer->Invoke([&] {
            if (renderer->WorldBounds().Overlaps(view)) visible_.push_back({KeyOf(*renderer), renderer});
        });
    }
    std::ranges::sort(visible_, {}, &Entry::key);

    const Affine worldToPixels = camera.WorldToPixels();
    for (std::size_t i = 0; i < visible_.size(); ++i) {
        if (i + kFetchAhead < visible_.size()) Prefetch(visible_[i + kFetchAhead].renderer);
        Renderer* renderer = visible_[i].renderer;
        list.SetTransform(worldToPixels);
        list.SetBlend(renderer->additive ? Blend::Additive : Blend::Alpha);
        renderer->Invoke([&] { renderer->Draw(list, worldToPixels); });
    }
    DebugLines::Draw(list, worldToPixels);
}

WorldPainter::SortKey WorldPainter::KeyOf(const Renderer& renderer) {
    const SortingGroup* group = renderer.ignoreGroup ? nullptr : renderer.Group();
    if (group) {
        return SortKey({.layer = static_cast<int>(group->sortingLayer),
                        .order = group->sortingOrder,
                        .depth = DepthOf(*group, group->GetNode()),
                        .group = group->Id().slot,
                        .orderInGroup = renderer.sortingOrder,
                        .serial = renderer.Serial()});
    }
    return SortKey({.layer = static_cast<int>(renderer.sortingLayer),
                    .order = renderer.sortingOrder,
                    .depth = DepthOf(renderer, renderer.GetNode()),
                    .additive = renderer.additive,
                    .serial = renderer.Serial()});
}

WorldPainter::SortKey::SortKey(const Sort& sort)
    : layerAndOrder(std::uint64_t{Ordered(sort.layer)} << 32 | Ordered(sort.order)),
      depthAndLight(std::uint64_t{Ordered(sort.depth)} << 1 | sort.additive),
      groupAndOrder(std::uint64_t{sort.group} << 32 | Ordered(sort.orderInGroup)),
      serial(sort.serial) {}

}  // namespace duskrun
