#include "app/game.h"

#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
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

/// A folder that cannot be looked at counts as none.
bool IsFolder(const fs::path& path) {
    std::error_code lookFailed;
    return fs::is_directory(path, lookFailed);
}

void UseContentFolder(const fs::path& chosen) {
    const fs::path folder = chosen.empty() ? Paths::Content() : chosen;
    if (!IsFolder(folder / "tables") || !IsFolder(folder / "art")) {
        throw std::runtime_error(
            fmt::format("The game's content is not in {}; name its folder with --content-dir.", folder.string()));
    }
    CheckTextSheets(folder / "text");
    Paths::SetContent(folder);
    // A trial read, before any scene is built: a bad table then stops the start with its own message alone, where the
    // scene's builder would log it as a fault and go on. It costs some 5 ms.
    MasterTables trial;
    LoadTables(trial, folder / "tables");
}

/// The folder holds the player's save and journal, which are no one else's to read: a new one is the owner's alone,
/// whatever the umask says.
void MakeDataFolder(const fs::path& chosen, std::error_code& error) {
    // "save/" and "save/." name "save", which is the folder to make.
    fs::path folder = chosen;
    while ((!folder.has_filename() || folder.filename() == ".") && !folder.parent_path().empty() &&
           folder.parent_path() != folder)
        folder = folder.parent_path();
    if (IsFolder(folder)) return;
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    if (error) return;
    if (mkdir(folder.c_str(), S_IRWXU) == 0) {
        chmod(folder.c_str(), S_IRWXU);
    } else if (errno != EEXIST) {
        error = {errno, std::generic_category()};
    }
}

/// How long a launch waits for another game to let go of the data folder. A game that was just killed holds it until
/// the kernel has torn it down, which takes up to a second when it writes a core file; a relaunch made at once, by a
/// watchdog or an impatient player, must not be refused for that.
constexpr std::chrono::milliseconds kPatienceWithAnEndingGame{2000};

void MakeWritableDataFolder(const fs::path& folder) {
    std::error_code error;
    MakeDataFolder(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) {
        throw std::runtime_error(fmt::format("Cannot write to the data folder {} ({}); name another with --data-dir.",
                                             folder.string(), error.message()));
    }
}

/// Taken once the folder is there, before anything in it is read or written and before it is the one in use.
FolderLock LockDataFolder(const fs::path& folder) {
    const fs::path file = folder / FolderLock::kFileName;
    try {
        return FolderLock(folder, kPatienceWithAnEndingGame);
    } catch (const FolderInUse&) {
        throw std::runtime_error(fmt::format(
            "Another game is running on the data folder {}; close it first, or name another folder with --data-dir.",
            folder.string()));
    } catch (const LockFileInTheWay& error) {
        // Naming another folder would start a new game, where what stands in the way, a folder or a link, say, can
        // simply go.
        throw std::runtime_error(fmt::format(
            "The data folder's lock file {} cannot be opened ({}); remove it, and the game makes a new one.",
            file.string(), error.code().message()));
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot lock the data folder {} with its lock file {} ({}); name another with --data-dir.",
                        folder.string(), file.string(), error.code().message()));
    }
}

/// The lock is taken before the folder is the one in use: a launch that is refused leaves it as it was.
FolderLock UseDataFolder(const fs::path& folder) {
    FolderLock lock = LockDataFolder(folder);
    Paths::SetData(folder);
    return lock;
}

/// Checks the fonts, puts the content folder in use once its texts and tables read, and makes the data folder; the
/// data folder is put in use only once it is locked. Answers the settings, for the launch to keep.
Settings UseContentAndMakeDataFolder(Settings settings) {
    Font::CheckFiles();
    UseContentFolder(settings.contentDir);
    MakeWritableDataFolder(settings.dataDir);
    return settings;
}

}  // namespace

Game::FoldersBefore::FoldersBefore() : content_(Paths::Content()), data_(Paths::Data()) {}

Game::FoldersBefore::~FoldersBefore() {
    if (!isPutBack_) return;
    Paths::SetContent(content_);
    Paths::SetData(data_);
}

Game::Game(Settings settings, Clock& clock, Display display)
    : settings_(UseContentAndMakeDataFolder(std::move(settings))),
      dataFolderLock_(UseDataFolder(settings_.dataDir)),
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
    foldersBefore_.KeepNewFolders();
}

}  // namespace duskrun
