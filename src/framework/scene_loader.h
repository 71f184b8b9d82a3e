#pragma once

#include <string>

#include "engine/scene/world.h"

namespace duskrun {

/// Names a scene, for a button or another event to load.
struct SceneLoaderSO {
    std::string SceneName;

    void LoadScene() const { World::Current().LoadScene(SceneName); }
};

}  // namespace duskrun
