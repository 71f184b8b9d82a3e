#pragma once

#include <map>
#include <string>
#include <thread>

#include "services/clock/file_descriptor.h"

namespace duskrun {

/// An HTTP server on loopback. It sends the given bytes for a request's target, 404 for any other, and hangs up.
class SheetServer {
public:
    explicit SheetServer(std::map<std::string, std::string> answers);
    ~SheetServer();

    /// A whole answer with this body.
    static std::string Ok(const std::string& body, const std::string& type = "text/csv");
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void Answer(int connection) const;

    const std::map<std::string, std::string> answers_;
    FileDescriptor listener_;
    int port_ = 0;
    std::jthread worker_;
};

}  // namespace duskrun
