#pragma once

#include "engine/physics/layer_matrix.h"

/// The physics layers of the battle. A collider on any other layer, such as a new node's 0, meets nothing.
namespace duskrun::layers {

/// The hero's solid body.
inline constexpr int kHero = 6;
/// The solid bodies of enemies. The enemy table names these two numbers as well.
inline constexpr int kWalker = 7;
inline constexpr int kFlyer = 8;
/// The trigger, on a child of an enemy, that hurts the hero.
inline constexpr int kEnemyTouch = 9;
inline constexpr int kEnemyBullet = 10;
/// Weapons, skills, zones and explosions.
inline constexpr int kHeroAttack = 11;
inline constexpr int kPickupArea = 12;
/// The hero's triggers that only watch enemies, such as the activation area.
inline constexpr int kEnemySensor = 13;
inline constexpr int kRock = 14;
/// The sides of a corridor or of a closed field.
inline constexpr int kFieldEdge = 15;
inline constexpr int kGate = 16;
inline constexpr int kItemBox = 24;
inline constexpr int kPickup = 26;
/// The children of an arena's wall enemy: the solid that stops the hero, and the trigger that hurts him.
inline constexpr int kArenaWall = 27;

/// Which of these layers meet.
LayerMatrix BattleMatrix();

}  // namespace duskrun::layers
