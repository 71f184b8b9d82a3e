#pragma once

#include <string>
#include <string_view>

namespace duskrun {

/// How rare an item or a piece of equipment is. `none` stands for nothing equipped, or a best rarity not yet reached.
enum class Rarity { normal = 0, good = 1, better = 2, excellent = 3, epic = 4, legend = 5, none = 999 };

/// The member's name, such as "excellent"; the number of a value that is no member.
std::string RarityName(Rarity rarity);

/// The rarity with exactly this name, "normal" to "legend"; any other text gives `otherwise`.
Rarity RarityFromName(std::string_view name, Rarity otherwise);

}  // namespace duskrun
