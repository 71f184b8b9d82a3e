#pragma once

namespace duskrun {

struct Settings;

/// The title picture and the gate that waits for network time, with everything that outlives them.
void BuildStartupScene(const Settings& settings);

/// The objects that live as long as the game does: the tables, the clock, the save and the services.
void BuildSurvivingObjects(const Settings& settings);

}  // namespace duskrun
