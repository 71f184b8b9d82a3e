/*
 * Passes a finished log line to the registered listeners and then, if its level is high enough,
 * prints it to standard error. One mutex covers the listener list and the whole of a write, so
 * lines from different threads do not mix. Listeners get the line with its colour tags still in
 * it; only the printed copy is rendered.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace duskrun {
namespace {

std::atomic<int> faultCount = 0;
std::atomic<LogLevel> printedLevel = LogLevel::Warning;
// Recursive because listeners run under the lock, and one that logs would otherwise block its own
// thread.
std::recursive_mutex logMutex;  // worker threads log too
// Points into the `LogListener` objects themselves, which is why those cannot be copied.
std::vector<const LogListener::Callback*> listeners;

std::string_view TerminalColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCodes{{
        {"red", "\033[31m"},
        {"green", "\033[32m"},
        {"yellow", "\033[33m"},
        {"blue", "\033[34m"},
        {"magenta", "\033[35m"},
        {"cyan", "\033[36m"},
    }};
    for (const auto& [known, code] : kCodes) {
        if (name == known) return code;
    }
    return "\033[1m";
}

}  // namespace

// "<color=red>hp</color>" becomes "hp", within the codes for red and reset on a terminal. An
// opening tag without its ">" stays as text. Tags do not nest: the first closing tag ends all
// colour.
std::string RenderColorTags(std::string_view line, bool forTerminal) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>", kPlain = "\033[0m";
    std::string result;
    bool colored = false;
    while (!line.empty()) {
        const auto tagEnd = line.starts_with(kOpen) ? line.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            if (forTerminal) result += TerminalColor(line.substr(kOpen.size(), tagEnd - kOpen.size()));
            colored = forTerminal;
            line.remove_prefix(tagEnd + 1);
        } else if (line.starts_with(kClose)) {
            if (std::exchange(colored, false)) result += kPlain;
            line.remove_prefix(kClose.size());
        } else {
            result += line.front();
            line.remove_prefix(1);
        }
    }
    // An unclosed colour would run on into whatever the terminal shows next.
    if (colored) result += kPlain;
    return result;
}

void WriteLog(LogLevel level, std::string_view line) {
    // Indexed by `LogLevel`, so the order must match the enum.
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "fault: "};
    const std::scoped_lock lock(logMutex);
    if (level == LogLevel::Fault) ++faultCount;
    for (const auto* listener : listeners) (*listener)(level, line);
    if (level < printedLevel) return;
    std::fprintf(stderr, "%s%s\n", kPrefixes.at(static_cast<size_t>(level)),
                 RenderColorTags(line, isatty(STDERR_FILENO) != 0).c_str());
}

int FaultCount() { return faultCount; }

void SetPrintedLogLevel(LogLevel lowest) { printedLevel = lowest; }

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(logMutex);
    listeners.push_back(&callback_);
}

// Taking the lock waits out a write on another thread that may be running this callback.
LogListener::~LogListener() {
    const std::scoped_lock lock(logMutex);
    std::erase(listeners, &callback_);
}

void ReportError(const std::exception_ptr& error, std::string_view place) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        LogFault("{}: {}", place, caught.what());
    } catch (...) {
        LogFault("{}: unknown error", place);
    }
}

}  // namespace duskrun
