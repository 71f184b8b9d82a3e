#include "battle/layers.h"

namespace duskrun::layers {

LayerMatrix BattleMatrix() {
    LayerMatrix matrix = LayerMatrix::None();
    // Enemies' bodies are left out on purpose: the hero walks through a crowd, and only their touch finds him.
    matrix.Allow(kHero, {kRock, kFieldEdge, kArenaWall, kEnemyTouch, kEnemyBullet, kPickup, kGate});
    matrix.Allow(kWalker, {kWalker, kRock, kFieldEdge});
    matrix.Allow(kFlyer, {kFlyer});
    matrix.Allow(kEnemyBullet, {kWalker, kFlyer, kFieldEdge});
    matrix.Allow(kHeroAttack, {kWalker, kFlyer, kEnemyBullet, kRock, kItemBox});
    matrix.Allow(kPickupArea, {kPickup});
    matrix.Allow(kEnemySensor, {kWalker, kFlyer});
    return matrix;
}

}  // namespace duskrun::layers
