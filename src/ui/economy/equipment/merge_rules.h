#pragma once

#include "data/equipment_tables.h"
#include "persistence/records/inventory_records.h"
#include "persistence/records/shared_list.h"

namespace duskrun {

/// The values of a merge rule's `requiredType`: what a material shares with the base, besides its part and rarity.
enum MaterialRule { kAnyWithoutStars, kSameStars, kSameKind, kSameKindAndStars };

/// The merge screen's test. It lets every piece of the part pass a rule that it does not know.
bool IsMaterialByHand(const S_EquipItemData& base, const S_EquipItemData& material, int requiredType);
/// Merge-all's test. Its first rule looks at the stars of the base, and no piece passes an unknown rule.
bool IsPossibleMergeMaterial(const S_EquipItemData& base, const S_EquipItemData& material, const EquipMergeCost& rule);
/// The first pieces that qualify, up to as many as the rule asks for.
SharedList<S_EquipItemData> GetMergeMaterial(const SharedList<S_EquipItemData>& pieces, const S_EquipItemData& base,
                                             const EquipMergeCost& rule);
/// What the base becomes.
S_EquipItemData Merged(S_EquipItemData base, const EquipMergeCost& rule);

struct MergeAllOutcome {
    int mergeCount = 0;
    /// The pieces that were raised and are still there, each once, in the order of their last merge.
    SharedList<S_EquipItemData> raised;
};

/// Merges the first piece up to the rarity "better" that has its materials, again and again until none has.
MergeAllOutcome MergeAll(SharedList<S_EquipItemData>& pieces, const SO_EquipMergeCost& rules);

}  // namespace duskrun
