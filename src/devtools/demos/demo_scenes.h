/*
 * Names the four demo scenes in one array and declares their registration function.
 */
#pragma once

#include <array>

namespace duskrun {

inline constexpr std::array kDemoScenes{"demo_room", "demo_beams", "demo_unit", "demo_skeleton"};

void RegisterDemoScenes();

}  // namespace duskrun
