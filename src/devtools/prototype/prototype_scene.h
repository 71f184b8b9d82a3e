#pragma once

namespace duskrun {

inline constexpr const char* kPrototypeScene = "prototype";

/// A stretch of rooftops with a tower to climb, a gap to jump and two guards.
void BuildPrototypeScene();

}  // namespace duskrun
