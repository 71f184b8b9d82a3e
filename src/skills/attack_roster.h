#pragma once

// Every weapon and skill of the battle. Each of these puts its controllers on new children of `parent`, and registers
// the templates that they fire.

namespace duskrun {

class Node;

void AddWeapons(Node& parent);

}  // namespace duskrun
