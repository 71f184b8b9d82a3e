#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace duskrun {

/// Every node, active or not, whose path ends in `name`, in the order of the tree.
std::vector<Node*> NodesNamed(std::string_view name);

/// The middle of the node on the screen.
Vec2 ScreenCentre(Node& node);

/// Why a press at the node's centre would not reach it; nothing when it would.
std::optional<std::string> ObstacleToTapping(Node& node);

/// The active nodes below `parent`, a line each, indented by depth.
std::string DescribeTree(const Node& parent);

}  // namespace duskrun
