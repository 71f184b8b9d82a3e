#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace duskrun {

/// Another program holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a folder for this program alone while it exists: asking for a folder that another program holds is refused.
/// It is the kernel's lock on a file in the folder, so it goes with the program however the program ends, and a
/// program launched after a killed one finds the folder free.
class FolderLock {
public:
    static constexpr const char* kFileName = "duskrun.lock";

    /// Throws `FolderInUse` when another program holds the folder, or an object of this one does, and
    /// `std::system_error` when there can be no lock file in it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether an object of this program holds the folder.
    static bool IsHeld(const std::filesystem::path& folder);

    /// A folder as the file system knows it, whatever path names it.
    using FolderId = std::pair<std::uint64_t, std::uint64_t>;

private:
    int descriptor_;
    FolderId folder_;
};

}  // namespace duskrun
