/*
 * Collects colliders into groups by layer, triggers apart from solids, and then hands a visitor
 * the pairs whose bounds overlap. Run matches each trigger group with the groups of the layers it
 * meets; small groups are compared entry by entry, larger ones sorted by left edge and merged.
 * Groups hold plain pointers, so a collider must outlive the Run that follows its Add. Run leaves
 * the groups empty for the next round.
 */
#include "engine/physics/trigger_sweep.h"

#include <algorithm>
#include <utility>

namespace duskrun {
namespace {

/// Against so few (the hero's areas, say), testing a whole crowd is cheaper than sorting it.
constexpr std::size_t kFew = 8;

bool OverlapInY(const Rect& a, const Rect& b) { return a.min.y <= b.max.y && b.min.y <= a.max.y; }
bool OverlapInX(const Rect& a, const Rect& b) { return a.min.x <= b.max.x && b.min.x <= a.max.x; }

}  // namespace

void TriggerSweep::Add(Collider& collider, const Rect& bounds, int layer, bool trigger) {
    (trigger ? triggers_ : solids_).at(layer).entries.push_back({bounds, &collider});
}

void TriggerSweep::Run(const LayerMatrix& layers, const Visitor& visit) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        Group& triggers = triggers_[layer];
        if (triggers.entries.empty()) continue;
        for (int other = 0; other < kLayerCount; ++other) {
            if (!layers.Meet(layer, other)) continue;
            SweepBetween(triggers, solids_[other], visit);
            // Two trigger layers come up twice, as (2, 5) and as (5, 2); sweeping only towards the
            // higher index keeps their pairs from being visited twice.
            if (other > layer) SweepBetween(triggers, triggers_[other], visit);
            if (other == layer) SweepWithin(triggers, visit);
        }
    }
    for (auto* groups : {&triggers_, &solids_}) {
        for (Group& group : *groups) {
            // Add appends without regard to order, so the sorted mark has to go together with the
            // entries.
            group.entries.clear();
            group.sorted = false;
        }
    }
}

/// Pairs `entry` with the entries of a sorted group, starting at `from`, that begin before it ends.
void TriggerSweep::Scan(const Entry& entry, const Group& group, std::size_t from, const Visitor& visit) {
    for (std::size_t i = from; i < group.entries.size(); ++i) {
        const Entry& other = group.entries[i];
        // Entries are sorted by left edge, so all later ones begin even further right. Edges that
        // merely touch still count as overlapping.
        if (other.bounds.min.x > entry.bounds.max.x) return;
        if (OverlapInY(entry.bounds, other.bounds)) visit(*entry.collider, *other.collider);
    }
}

void TriggerSweep::Sort(Group& group) {
    if (std::exchange(group.sorted, true)) return;
    std::ranges::sort(group.entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });
}

void TriggerSweep::SweepWithin(Group& group, const Visitor& visit) {
    Sort(group);
    // Starting at i + 1 pairs no entry with itself and no two entries twice.
    for (std::size_t i = 0; i < group.entries.size(); ++i) Scan(group.entries[i], group, i + 1, visit);
}

void TriggerSweep::SweepBetween(Group& one, Group& other, const Visitor& visit) {
    if (std::min(one.entries.size(), other.entries.size()) <= kFew) {
        for (const Entry& a : one.entries) {
            for (const Entry& b : other.entries) {
                if (OverlapInX(a.bounds, b.bounds) && OverlapInY(a.bounds, b.bounds)) visit(*a.collider, *b.collider);
            }
        }
        return;
    }
    Sort(one);
    Sort(other);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < one.entries.size() && j < other.entries.size()) {
        // Whichever entry begins further left is scanned against what remains of the other group;
        // entries already passed there have done their own scan and found this one. On equal edges
        // `other` goes first and still meets its partner at i. The visitor may therefore get the
        // two colliders in either order.
        if (one.entries[i].bounds.min.x < other.entries[j].bounds.min.x) {
            Scan(one.entries[i++], other, j, visit);
        } else {
            Scan(other.entries[j++], one, i, visit);
        }
    }
}

}  // namespace duskrun
