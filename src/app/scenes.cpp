/*
 * Fills the world with the game's scenes and templates, and picks the scene a launch begins with.
 * Registering a scene only stores its builder under a name; FirstScene answers one of those names,
 * or whatever else the settings hold.
 */
#include "app/scenes.h"

#include "app/battle_scene.h"
#include "app/home_scene.h"
#include "app/settings.h"
#include "app/startup_scene.h"
#include "battle/field/game_clear_gate.h"
#include "devtools/cheats/cheat_views.h"
#include "devtools/demos/demo_scenes.h"
#include "devtools/prototype/prototype_scene.h"
#include "devtools/sample/sample_scene.h"
#include "enemies/enemy_generator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "services/scene_names.h"

namespace duskrun {

std::string FirstScene(const Settings& settings) {
    const std::string& chosen = settings.scene;
    // An empty name, home and battle all give the start-up scene, while "blank" comes back as it
    // is. An unknown name also passes through, so the caller has to check it.
    return chosen.empty() || chosen == kHomeScene || chosen == kBattleScene ? kStartupScene : chosen;
}

void RegisterGame(const Settings& settings) {
    World& world = World::Current();
    world.RegisterScene(kBlankScene, [] { Node::Create("Camera").Add<Camera>(); });
    world.RegisterScene(kSampleScene, BuildSampleScene);
    world.RegisterScene(kPrototypeScene, BuildPrototypeScene);
    RegisterDemoScenes();
    world.RegisterScene(kBattleScene, BuildBattleScene);
    RegisterEnemyTemplates();
    Templates::Register("field/goal_gate", BuildGoalGate);
    // The settings are captured by reference and read only when the scene is built, so a copy
    // local to this function would dangle.
    world.RegisterScene(kStartupScene, [&settings] { BuildStartupScene(settings); });
    if (settings.dev) InstallDeveloperTools();
    world.RegisterScene(kHomeScene, [&settings] { BuildHomeScene(settings); });
}

}  // namespace duskrun
