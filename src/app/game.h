#pragma once

#include <filesystem>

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
    /// The content and data folders that were in use before this launch. A launch that is refused, as it is made or as
    /// it starts, puts them back as it goes, so that a game made after it in the same program does not look there.
    class FoldersBefore {
    public:
        FoldersBefore();
        ~FoldersBefore();
        FoldersBefore(const FoldersBefore&) = delete;
        FoldersBefore& operator=(const FoldersBefore&) = delete;

        /// The launch went through: its folders stay in use, and the ones before are not put back.
        void KeepNewFolders() { isPutBack_ = false; }

    private:
        std::filesystem::path content_;
        std::filesystem::path data_;
        bool isPutBack_ = true;
    };

    /// Goes last, once the engine has written its last saves into the launch's folder.
    FoldersBefore foldersBefore_;
    const Settings settings_;
    /// Two games on one folder would each write their own record over the other's. It outlives the engine, whose
    /// last saves are written as it goes.
    const FolderLock dataFolderLock_;
    Engine engine_;
};

}  // namespace duskrun
