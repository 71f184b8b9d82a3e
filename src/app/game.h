#pragma once

#include "app/settings.h"
#include "engine/core/folder_lock.h"
#include "engine/platform/engine.h"

namespace duskrun {

/// One launch of Duskrun. Destroying it is quitting; making another on the same data folder is launching again, which
/// only one launch at a time may do.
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
    /// Two games on one folder would each write their own record over the other's. It outlives the engine, whose
    /// last saves are written as it goes.
    const FolderLock dataFolderLock_;
    Engine engine_;
};

}  // namespace duskrun
