/*
 * Checks an address and passes it to whichever launcher is set, reporting whether a page was
 * opened.
 */
#include "engine/platform/web_browser.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/log.h"

namespace duskrun {
namespace {

WebBrowser::Launcher currentLauncher;

// The prefix must be in lower case. Blanks and control characters anywhere refuse the address. The
// lambda takes an unsigned char because std::iscntrl has no defined result for negative values.
bool IsWebAddress(const std::string& address) {
    const auto isBlankOrControl = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool WebBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        LogWarning("Not opening \"{}\": it is not an http or https address", address);
        return false;
    }
    // Calling an empty std::function would throw.
    if (!currentLauncher) return false;
    const bool opened = currentLauncher(address);
    if (!opened) LogWarning("No browser would open {}", address);
    return opened;
}

void WebBrowser::SetLauncher(Launcher launcher) { currentLauncher = std::move(launcher); }

}  // namespace duskrun
