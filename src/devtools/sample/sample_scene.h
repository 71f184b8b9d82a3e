#pragma once

namespace duskrun {

inline constexpr const char* kSampleScene = "sample";

/// A showcase of the engine and the theme: every widget, in either language, over a crowd that chases the pointer.
void BuildSampleScene();

}  // namespace duskrun
