#pragma once

#include <string>

#include "ui/theme/buttons.h"

namespace duskrun {

/// Gives the battle its debug panel, and the home scene its item getter and its console, whenever they are loaded.
/// Without this call none of them exists.
void InstallDeveloperTools();

/// A small button that opens a tool. They are stacked at the screen's left edge, from `place` 0 downwards.
theme::Button& AddToolButton(Node& screen, std::string name, std::string text, int place);

void BuildDebugPanel(Node& screen);
void BuildItemGetter(Node& screen);

}  // namespace duskrun
