/*
 * Builds one floor of a run as root nodes, one for each part of the battle, filled by a builder or
 * by a single component. The only thing passed from one builder to another is the hero's node,
 * which the camera takes, so the hero is built before the camera.
 */
#include "app/battle_scene.h"

#include "battle/field/camera_manager.h"
#include "battle/field/digable_rock_manager.h"
#include "battle/field/field_manager.h"
#include "battle/field/input_manager.h"
#include "battle/hero/hero_view.h"
#include "battle/hero/player_manager.h"
#include "battle/items/item_generator.h"
#include "battle/layers.h"
#include "battle/run/game_watcher.h"
#include "battle/run/in_game_mission_manager.h"
#include "enemies/enemy_generator.h"
#include "engine/physics/physics.h"
#include "persistence/save_mission.h"
#include "services/sound/sound_cont.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {

void BuildBattleScene() {
    // Set ahead of every node, so whatever the builders make finds the battle's layers in place.
    Physics::SetLayers(layers::BattleMatrix());
    Node::Create("Sound").Add<SoundCont>();
    Node::Create("SaveMission").Add<SaveMission>();

    // Hooks run in this order. The screens come first and the run last, since its start uses all the others.
    BuildBattleUI(Node::Create("BattleUI"));
    BuildMission(Node::Create("Mission"));
    BuildField(Node::Create("Field"));
    Node& hero = BuildHero(Node::Create("Hero")).GetNode();
    BuildCamera(Node::Create("Camera"), hero);
    BuildJoystick(Node::Create("Joystick"));
    BuildRocks(Node::Create("Rocks"));
    BuildItemGenerator(Node::Create("Items"));
    BuildEnemyGenerator(Node::Create("Enemies"));
    Node::Create("GameWatcher").Add<GameWatcher>();
}

}  // namespace duskrun
