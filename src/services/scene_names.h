/*
 * Keeps the scene names that code shares in one place.
 */
#pragma once

namespace duskrun {

inline constexpr const char* kStartupScene = "Startup";
inline constexpr const char* kHomeScene = "OutGame_Remake";
inline constexpr const char* kBattleScene = "Duskrun";

}  // namespace duskrun
