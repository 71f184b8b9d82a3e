#pragma once

#include "engine/scene/node.h"

namespace duskrun {

// Each makes its node an effect that plays with the `ParticleSystem` on that node.

void BuildDeathPuff(Node& node);
void BuildExplosion(Node& node);
void BuildEliteDeath(Node& node);
void BuildBossDeath(Node& node);
/// Marks the ground for the two seconds before a boss stands there.
void BuildBossMarker(Node& node);
void BuildBossArrival(Node& node);
/// Marks the ground for a second, and then switches itself off.
void BuildSummonMarker(Node& node);

}  // namespace duskrun
