#include "engine/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <set>
#include <system_error>

namespace duskrun {
namespace {

struct HeldFolders {
    std::mutex mutex;
    std::set<FolderLock::FolderId> ids;
};

HeldFolders& Held() {
    static HeldFolders held;
    return held;
}

std::optional<FolderLock::FolderId> IdOf(const std::filesystem::path& folder) {
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0) return std::nullopt;
    return FolderLock::FolderId{status.st_dev, status.st_ino};
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    // A link at the name could make the file anywhere, and a pipe would hold the open up.
    : descriptor_(open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                       S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("cannot make the lock file {}", (folder / kFileName).string()));
    }
    // Unlike other locks, this one is refused to a second open of the file in the same program too.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(descriptor_);
        if (error == EWOULDBLOCK) throw FolderInUse(fmt::format("{} is in use", folder.string()));
        throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", folder.string()));
    }
    folder_ = IdOf(folder).value_or(FolderId{});
    const std::scoped_lock guard(Held().mutex);
    Held().ids.insert(folder_);
}

FolderLock::~FolderLock() {
    {
        const std::scoped_lock guard(Held().mutex);
        Held().ids.erase(folder_);
    }
    close(descriptor_);  // lets go of the lock
}

bool FolderLock::IsHeld(const std::filesystem::path& folder) {
    const std::optional<FolderId> id = IdOf(folder);
    const std::scoped_lock guard(Held().mutex);
    return id && Held().ids.contains(*id);
}

}  // namespace duskrun
