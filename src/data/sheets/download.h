#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace duskrun {

/// The text as it may stand in a path or a query.
std::string EscapeForUrl(std::string_view text);

/// One HTTP GET of a text, on a thread of its own. Certificates are checked. Destroying it gives the request up.
class Download {
public:
    explicit Download(std::string url);

    bool IsDone() const { return done_; }
    /// Read these once it is done. The error is empty when the whole text has arrived.
    const std::string& Error() const { return error_; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::string error_;
    std::atomic<bool> done_ = false;
    /// Last, so that it has ended before the rest goes.
    std::jthread worker_;
};

}  // namespace duskrun
