/*
 * Converts rarities to and from their names by way of the enumeration's described members.
 */
#include "data/rarity.h"

#include "data/records/enum_names.h"
#include "data/records/shared_records.h"

namespace duskrun {

std::string RarityName(Rarity rarity) { return EnumName(rarity); }

Rarity RarityFromName(std::string_view name, Rarity otherwise) {
    // The text "none" ends in the fallback too, just as unknown text does.
    const Rarity rarity = EnumFromName<Rarity>(name).value_or(Rarity::none);
    return rarity == Rarity::none ? otherwise : rarity;
}

}  // namespace duskrun
