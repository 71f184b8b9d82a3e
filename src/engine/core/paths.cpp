/*
 * Finds the game's folders and keeps each in a static made on first use. Setting one assigns to
 * that same object, so references handed out earlier see the change.
 */
#include "engine/core/paths.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;

fs::path FindContent() {
    std::error_code ignored;
    // Stops at the root, whose parent is itself: from /a/b it tries /a/b/content, then /a/content.
    for (fs::path folder = Paths::Program(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content", ignored)) return folder / "content";
    }
    return Paths::Program() / "content";
}

fs::path& ContentFolder() {
    static fs::path folder = FindContent();
    return folder;
}

fs::path& DataFolder() {
    static fs::path folder;
    return folder;
}

}  // namespace

const fs::path& Paths::Program() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const fs::path& Paths::Content() { return ContentFolder(); }
const fs::path& Paths::Data() { return DataFolder(); }
void Paths::SetContent(fs::path folder) { ContentFolder() = std::move(folder); }
void Paths::SetData(fs::path folder) { DataFolder() = std::move(folder); }

}  // namespace duskrun
