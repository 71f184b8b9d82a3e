#pragma once

namespace duskrun {

struct Settings;

/// The scene that the game opens with.
extern const char* const kFirstScene;
/// Nothing but a camera: a stage for tests and tools to build on.
inline constexpr const char* kBlankScene = "blank";

/// Registers every template and scene with the current world. The settings outlive the world.
void RegisterGame(const Settings& settings);

}  // namespace duskrun
