#pragma once

#include <string_view>

/// A side-scrolling action prototype for keys and mouse. It shares the engine with the game, and nothing else.
namespace duskrun::prototype {

inline constexpr std::string_view kGroundTag = "ground";
inline constexpr std::string_view kWallTag = "Wall";
inline constexpr std::string_view kNinjaTag = "Ninja";
inline constexpr std::string_view kEnemyTag = "enemy";
inline constexpr std::string_view kKatanaTag = "Katana";
inline constexpr std::string_view kStarTag = "ninjastar";
inline constexpr std::string_view kArrowTag = "arrow";
inline constexpr std::string_view kMusketBallTag = "musketFire";
inline constexpr std::string_view kEnemyMeleeTag = "EnemyMelee";
inline constexpr std::string_view kEnemyShotTag = "EnemyShot";
inline constexpr std::string_view kNoTag = "Untagged";

inline constexpr std::string_view kArrowName = "arrowTemplate";

inline constexpr int kTerrainLayer = 8;
/// A hero on this layer is left there.
inline constexpr int kHiddenNinjaLayer = 9;
inline constexpr int kEnemyLayer = 10;
inline constexpr int kNinjaLayer = 11;

}  // namespace duskrun::prototype
