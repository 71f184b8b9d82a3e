#include "engine/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "engine/core/log.h"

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

/// How often a launch that waits for another program asks for the lock again: seldom enough to cost nothing, and
/// often enough that it starts as soon as it may.
constexpr std::chrono::milliseconds kAskingInterval{20};

int OpenLockFile(const std::filesystem::path& file) {
    // A link at the name could make the file anywhere, and a pipe would hold the open up.
    const int descriptor =
        open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) return descriptor;
    const int error = errno;
    struct stat status{};
    if (lstat(file.c_str(), &status) == 0) {
        throw LockFileInTheWay(error, std::generic_category(),
                               fmt::format("cannot open the lock file {}", file.string()));
    }
    throw std::system_error(error, std::generic_category(), fmt::format("cannot make the lock file {}", file.string()));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : descriptor_(OpenLockFile(folder / kFileName)) {
    // Unlike other locks, this one is refused to a second open of the file in the same program too. Nothing here lets
    // go of it while this waits, so that is not waited for.
    const bool isOurs = IsHeld(folder);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool hasWaited = false;
    while (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        const auto now = std::chrono::steady_clock::now();
        if (error != EWOULDBLOCK || isOurs || now >= deadline) {
            close(descriptor_);
            if (error == EWOULDBLOCK) throw FolderInUse(fmt::format("{} is in use", folder.string()));
            throw std::system_error(error, std::generic_category(), fmt::format("cannot lock {}", folder.string()));
        }
        if (!std::exchange(hasWaited, true)) {
            Log("Another program holds {}; waiting up to {} ms for it to let go", folder.string(), patience.count());
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kAskingInterval, deadline - now));
    }
    folder_ = IdOf(folder).value_or(FolderId{});
    const std::scoped_lock guard(Held().mutex);
    Held().ids.insert(folder_);
}

FolderLock::~FolderLock() {
    if (descriptor_ < 0) return;  // moved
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
