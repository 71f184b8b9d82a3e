/*
 * Holds the merge rules as functions on plain pieces, without UI or saving. The hand test and the
 * merge-all test share one comparison but treat stars differently. Merge-all edits the given list
 * and its pieces in place, and starts over from the front after each merge, because a raised piece
 * may serve as base or material in the next.
 */
#include "ui/economy/equipment/merge_rules.h"

#include "engine/core/log.h"

namespace duskrun {
namespace {

// Ends the loop even if a rule asks for no materials and so could succeed without shrinking the
// list.
constexpr int kMaxPasses = 999;

// Relies on the order of the enum: a new rule has to lie between these two.
bool IsKnown(int rule) { return rule >= kAnyWithoutStars && rule <= kSameKindAndStars; }

bool SharesEnough(const S_EquipItemData& base, const S_EquipItemData& material, int rule) {
    const bool needsStars = rule == kSameStars || rule == kSameKindAndStars;
    const bool needsKind = rule == kSameKind || rule == kSameKindAndStars;
    return material.rarity == base.rarity && (!needsStars || material.starLevel == base.starLevel) &&
           (!needsKind || material.itemId == base.itemId);
}

/// False when no piece can be merged.
bool MergeFirst(SharedList<S_EquipItemData>& pieces, const SO_EquipMergeCost& rules, MergeAllOutcome& outcome) {
    for (size_t index = 0; index < pieces.size(); ++index) {
        // Holds its own share of the piece, since erasing materials below shifts the list's
        // elements.
        const auto base = pieces[index];
        if (base->rarity > Rarity::better) continue;
        const EquipMergeCost* rule = rules.Get_MergeCostData(base->rarity, base->starLevel);
        if (!rule) continue;
        const SharedList<S_EquipItemData> materials = GetMergeMaterial(pieces, *base, *rule);
        // Checked before anything is consumed, so a base with too few materials leaves the list
        // untouched.
        if (std::ssize(materials) < rule->requiredCount) continue;

        for (const auto& material : materials) {
            Log("まとめて合成で消費、itemId:{0}", material->id);
            // A material may itself have been raised earlier in this run, and must not be reported
            // once it is gone.
            std::erase(outcome.raised, material);
            std::erase(pieces, material);
        }
        *base = Merged(*base, *rule);
        // Removing the piece before adding it keeps it listed once and moves it to the end.
        std::erase(outcome.raised, base);
        outcome.raised.push_back(base);
        return true;
    }
    return false;
}

}  // namespace

bool IsMaterialByHand(const S_EquipItemData& base, const S_EquipItemData& material, int requiredType) {
    if (material.part != base.part) return false;
    if (!IsKnown(requiredType)) return true;
    return SharesEnough(base, material, requiredType) && (requiredType != kAnyWithoutStars || material.starLevel == 0);
}

bool IsPossibleMergeMaterial(const S_EquipItemData& base, const S_EquipItemData& material, const EquipMergeCost& rule) {
    // The list contains the base too; comparing ids keeps it from being consumed by its own merge.
    if (material.part != base.part || material.id == base.id || !IsKnown(rule.requiredType)) return false;
    return SharesEnough(base, material, rule.requiredType) &&
           (rule.requiredType != kAnyWithoutStars || base.starLevel == 0);
}

SharedList<S_EquipItemData> GetMergeMaterial(const SharedList<S_EquipItemData>& pieces, const S_EquipItemData& base,
                                             const EquipMergeCost& rule) {
    SharedList<S_EquipItemData> materials;
    for (const auto& piece : pieces) {
        if (!IsPossibleMergeMaterial(base, *piece, rule)) continue;
        materials.push_back(piece);
        if (std::ssize(materials) == rule.requiredCount) break;
    }
    return materials;
}

// Works on a copy in which only rarity and stars change, so id, level and the rest carry over from
// the base.
S_EquipItemData Merged(S_EquipItemData base, const EquipMergeCost& rule) {
    base.rarity = static_cast<Rarity>(rule.afterMergedRarity);
    base.starLevel = rule.afterMergedStarLevel;
    return base;
}

MergeAllOutcome MergeAll(SharedList<S_EquipItemData>& pieces, const SO_EquipMergeCost& rules) {
    // If two steps need two materials each, nine equal pieces take four merges: three make raised
    // pieces, and the fourth joins those into one, which is all that `raised` then holds.
    MergeAllOutcome outcome;
    while (outcome.mergeCount < kMaxPasses && MergeFirst(pieces, rules, outcome)) ++outcome.mergeCount;
    return outcome;
}

}  // namespace duskrun
