#pragma once

// Every weapon and skill of the battle. Each of these puts its controllers on new children of `parent`, and registers
// the templates that they fire.

namespace duskrun {

class Node;

void AddWeapons(Node& parent);
void AddGlowDart(Node& parent);
void AddBoomerang(Node& parent);
void AddSpanner(Node& parent);
void AddCartWheel(Node& parent);
void AddDynamite(Node& parent);
void AddStalactite(Node& parent);
void AddLanternGlow(Node& parent);
void AddFrostQuartz(Node& parent);
void AddBoulder(Node& parent);
void AddLampOil(Node& parent);
void AddDrakes(Node& parent);
void AddCanary(Node& parent);

}  // namespace duskrun
