#include "app/game.h"

#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "app/scenes.h"
#include "data/data_base.h"
#include "data/table_loading.h"
#include "data/text_sheets.h"
#include "engine/core/paths.h"
#include "engine/render/font.h"
#include "engine/scene/world.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;

void UseContentFolder(const fs::path& chosen) {
    const fs::path folder = chosen.empty() ? Paths::Content() : chosen;
    std::error_code meansNo;
    if (!fs::is_directory(folder / "tables", meansNo) || !fs::is_directory(folder / "art", meansNo)) {
        throw std::runtime_error(
            fmt::format("The game's content is not in {}; name its folder with --content-dir.", folder.string()));
    }
    CheckTextSheets(folder / "text");
    const fs::path previous = Paths::Content();
    Paths::SetContent(folder);
    // A trial read, before any scene is built: a bad table then stops the start with its own message alone, where the
    // scene's builder would log it as a fault and go on. It costs some 5 ms. A refused folder is not kept, so that a
    // game made after this one in the same program does not look for its content there.
    try {
        MasterTables trial;
        LoadTables(trial, folder / "tables");
    } catch (...) {
        Paths::SetContent(previous);
        throw;
    }
}

/// The folder holds the player's save and journal, which are no one else's to read: a new one is the owner's alone,
/// whatever the umask says.
void MakeDataFolder(const fs::path& chosen, std::error_code& error) {
    // "save/" and "save/." name "save", which is the folder to make.
    fs::path folder = chosen;
    while ((!folder.has_filename() || folder.filename() == ".") && !folder.parent_path().empty() &&
           folder.parent_path() != folder)
        folder = folder.parent_path();
    std::error_code meansNo;
    if (fs::is_directory(folder, meansNo)) return;
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    if (error) return;
    if (mkdir(folder.c_str(), S_IRWXU) == 0) {
        chmod(folder.c_str(), S_IRWXU);
    } else if (errno != EEXIST) {
        error = {errno, std::generic_category()};
    }
}

void UseDataFolder(const fs::path& folder) {
    std::error_code error;
    MakeDataFolder(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) {
        throw std::runtime_error(fmt::format("Cannot write to the data folder {} ({}); name another with --data-dir.",
                                             folder.string(), error.message()));
    }
    Paths::SetData(folder);
}

/// Taken once the folder is there, before anything in it is read or written.
FolderLock LockDataFolder(const fs::path& folder) {
    try {
        return FolderLock(folder);
    } catch (const FolderInUse&) {
        throw std::runtime_error(fmt::format(
            "Another game is running on the data folder {}; close it first, or name another folder with --data-dir.",
            folder.string()));
    } catch (const std::system_error& error) {
        // Named, as the player must know what stands in the way: a folder or a link at the lock file's name, say.
        throw std::runtime_error(
            fmt::format("Cannot lock the data folder {} with its lock file {} ({}); name another with --data-dir.",
                        folder.string(), (folder / FolderLock::kFileName).string(), error.code().message()));
    }
}

Settings WithFoldersInUse(Settings settings) {
    Font::CheckFiles();
    UseContentFolder(settings.contentDir);
    UseDataFolder(settings.dataDir);
    return settings;
}

}  // namespace

Game::Game(Settings settings, Clock& clock, Display display)
    : settings_(WithFoldersInUse(std::move(settings))),
      dataFolderLock_(LockDataFolder(settings_.dataDir)),
      engine_({.title = "Duskrun",
               .width = settings_.size.width,
               .height = settings_.size.height,
               .headless = display == Display::Headless},
              clock) {
    RegisterGame(settings_);
}

void Game::Start() {
    World& world = World::Current();
    const std::string scene = FirstScene(settings_);
    if (!world.HasScene(scene)) {
        throw std::invalid_argument(
            fmt::format("There is no scene \"{}\"; choose one of: {}.", scene, fmt::join(world.SceneNames(), ", ")));
    }
    world.LoadSceneNow(scene);
    // The engine logs an error in a scene's builder and goes on, but nothing can run without the tables.
    if (scene == kStartupScene && !DataBase::Inst) {
        throw std::runtime_error("A table cannot be read; the fault above names it.");
    }
}

}  // namespace duskrun
