/*
 * Keeps enabled renderers in one unordered array in which each knows its slot, and caches the
 * sorting group that each one finds.
 */
#include "engine/render/renderer.h"

#include <vector>

namespace duskrun {
namespace {

std::vector<Renderer*> enabledRenderers;
std::uint64_t renderersMade = 0;

}  // namespace

Renderer::Renderer() : serial_(++renderersMade) {}

Renderer::~Renderer() { Unlist(); }

std::span<Renderer* const> Renderer::AllEnabled() { return enabledRenderers; }

const SortingGroup* Renderer::Group() const {
    // Having no group is a cached answer too; `hadGroup_` tells it from a group destroyed since.
    if (!groupKnown_ || (hadGroup_ && !group_)) {
        group_ = GetComponentInParent<SortingGroup>();
        hadGroup_ = static_cast<bool>(group_);
        groupKnown_ = true;
    }
    return group_.Get();
}

void Renderer::OnEnable() {
    if (slot_ != kUnlisted) return;
    slot_ = enabledRenderers.size();
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() { Unlist(); }

void Renderer::Unlist() {
    if (slot_ == kUnlisted) return;
    // The last entry fills the gap, in constant time. It may be this one, so `slot_` is cleared at
    // the end.
    Renderer* last = enabledRenderers.back();
    enabledRenderers[slot_] = last;
    last->slot_ = slot_;
    enabledRenderers.pop_back();
    slot_ = kUnlisted;
}

void SortingGroup::OnCreate() {
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>(true))
        renderer->groupKnown_ = false;
}

}  // namespace duskrun
