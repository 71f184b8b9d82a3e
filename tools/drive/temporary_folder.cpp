/*
 * Makes a uniquely named folder under the system's temporary directory and deletes its tree on
 * destruction, ignoring any failure there.
 */
#include "drive/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace duskrun {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "duskrun-XXXXXX";
    // mkdtemp rewrites the X's in place, so `name` is the real path only after it succeeds.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace duskrun
