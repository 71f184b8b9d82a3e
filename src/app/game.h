#pragma once

#include "app/settings.h"
#include "engine/platform/engine.h"

namespace duskrun {

/// One launch of Duskrun. Destroying it is quitting; making another on the same data folder is launching again.
class Game {
public:
    enum class Display { Window, Headless };

    /// Checks the folders, starts the engine and registers everything; no scene is loaded yet.
    /// Throws with one line that tells the player what to do.
    Game(Settings settings, Clock& clock, Display display);

    /// Loads the scene that the settings name, or the game's first. Throws for an unknown name.
    void Start();
    Engine& GetEngine() { return engine_; }

private:
    const Settings settings_;
    Engine engine_;
};

}  // namespace duskrun
