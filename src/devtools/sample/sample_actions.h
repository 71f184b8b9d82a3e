#pragma once

namespace duskrun {

class Node;

/// Three chests to choose from, worked wholly by moves, reactive buttons and actions. They fill `page`.
void BuildSampleActions(Node& page);

}  // namespace duskrun
