#pragma once

#include <sys/types.h>

#include <filesystem>

namespace duskrun {

/// Another program that holds a data folder, as a running game does, until it is killed.
class FolderHolder {
public:
    explicit FolderHolder(const std::filesystem::path& folder);
    ~FolderHolder() { Kill(); }
    FolderHolder(const FolderHolder&) = delete;
    FolderHolder& operator=(const FolderHolder&) = delete;

    void Kill();

private:
    pid_t pid_ = -1;
};

}  // namespace duskrun
