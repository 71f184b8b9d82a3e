#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace duskrun {

/// Another program holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something that cannot be opened as the lock file stands at its name: a folder, a link, another user's file.
class LockFileInTheWay : public std::system_error {
public:
    using std::system_error::system_error;
};

/// Keeps a folder for this program alone while it exists: asking for a folder that another program holds is refused.
/// It is the kernel's lock on a file in the folder, so it goes with the program however the program ends, and a
/// program launched after a killed one finds the folder free once the kernel has finished with the killed one.
class FolderLock {
public:
    static constexpr const char* kFileName = "duskrun.lock";

    /// Waits up to `patience` for another program to let go of the folder, as a program that has just been killed
    /// does a moment later, and logs that it waits. A folder that an object of this program holds is refused at once.
    /// Throws `FolderInUse` when the folder is still held, `LockFileInTheWay` when something at the lock file's name
    /// cannot be opened, and `std::system_error` when there can be no lock file in the folder.
    explicit FolderLock(const std::filesystem::path& folder,
                        std::chrono::milliseconds patience = std::chrono::milliseconds::zero());
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    /// The lock goes with it.
    FolderLock(FolderLock&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), folder_(other.folder_) {}

    /// Whether an object of this program holds the folder.
    static bool IsHeld(const std::filesystem::path& folder);

    /// A folder as the file system knows it, whatever path names it.
    using FolderId = std::pair<std::uint64_t, std::uint64_t>;

private:
    int descriptor_;
    FolderId folder_;
};

}  // namespace duskrun
