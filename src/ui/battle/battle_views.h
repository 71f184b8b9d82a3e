#pragma once

#include "ui/battle/ui_manager.h"

// Each builds some of the battle's screens under the hub's node, and hands them to the hub.
namespace duskrun {

/// The drawing order of the battle's canvases. The joystick lies below them all, the floor mission just above the HUD.
enum BattleScreenOrder { kDarknessOrder = -5, kHudOrder = 0, kAlarmOrder = 10, kModalOrder = 20, kIrisOrder = 90 };

void BuildHud(UI_Manager& hub);
void BuildScreenEffects(UI_Manager& hub);
void BuildLevelUp(UI_Manager& hub, Node& modals);
void BuildTreasure(UI_Manager& hub, Node& modals);
void BuildBriefings(UI_Manager& hub, Node& modals);
void BuildPause(UI_Manager& hub, Node& modals);
void BuildRevival(UI_Manager& hub, Node& modals);
void BuildResults(UI_Manager& hub, Node& modals);

/// A hidden, full-screen object over a dim that keeps the pointer from the run.
Node& AddModal(Node& modals, std::string name);

}  // namespace duskrun
