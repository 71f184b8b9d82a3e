#include "app/scenes.h"

#include "app/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace duskrun {

const char* const kFirstScene = kBlankScene;

void RegisterGame([[maybe_unused]] const Settings& settings) {
    World& world = World::Current();
    world.RegisterScene(kBlankScene, [] { Node::Create("Camera").Add<Camera>(); });
}

}  // namespace duskrun
