#pragma once

namespace duskrun {

class Node;
class Player_Manager;

/// Makes `node` the hero: his body, his parts, his look and his gauges.
Player_Manager& BuildHero(Node& node);

}  // namespace duskrun
