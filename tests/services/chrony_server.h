#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>

#include "drive/temporary_folder.h"

namespace duskrun {

/// A real time server on a loopback port, running for as long as this object exists. It never sets the system's clock.
class ChronyServer {
public:
    /// Where the test set-up unpacks it.
    static std::filesystem::path Program();

    /// Returns once the server answers. Throws if it never does.
    explicit ChronyServer(std::uint16_t port);
    ChronyServer(const ChronyServer&) = delete;
    ChronyServer& operator=(const ChronyServer&) = delete;
    ~ChronyServer() { Stop(); }

private:
    void Stop() const;

    TemporaryFolder folder_;
    pid_t process_ = 0;
};

}  // namespace duskrun
