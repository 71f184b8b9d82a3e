#pragma once

#include <string>

namespace duskrun {

struct Settings;

/// Nothing but a camera: a stage for tests and tools to build on.
inline constexpr const char* kBlankScene = "blank";

/// Registers every template and scene with the current world. The settings outlive the world.
void RegisterGame(const Settings& settings);

/// The scene that a launch loads. Home and battle need the save and the clock, so they are reached through start-up.
std::string FirstScene(const Settings& settings);

}  // namespace duskrun
