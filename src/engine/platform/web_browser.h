#pragma once

#include <functional>
#include <string>

namespace duskrun {

/// Opens web pages in the player's browser.
class WebBrowser {
public:
    using Launcher = std::function<bool(const std::string& address)>;

    /// Opens an http or https address; no shell sees it. Anything else is refused with a warning.
    static bool Open(const std::string& address);

    /// Who shows the page. The engine sets the system's handler when it has a window; without one nothing opens.
    static void SetLauncher(Launcher launcher);
};

}  // namespace duskrun
