#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace duskrun {

/// A fault is an error that the engine caught, or a missing asset. The game goes on, but a test fails.
enum class LogLevel { Info, Warning, Error, Fault };

/// Lines may hold `<color=...>` tags: a terminal shows them as colours, a file does not see them.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogFault(fmt::format_string<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Fault, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// How many faults have been logged since the program started.
int FaultCount();

/// Lines below this level are not printed. Listeners hear them all the same.
void SetPrintedLogLevel(LogLevel lowest);

/// The line without its colour tags, or with them turned into a terminal's colours.
std::string RenderColorTags(std::string_view line, bool forTerminal);

/// Hears every log line for as long as it exists.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback_;
};

/// Logs the error as a fault in `place`.
void ReportError(const std::exception_ptr& error, std::string_view place);

/// Runs a callback of the game. An error ends that one callback and counts as a fault; the answer is then false.
template <class Callback>
bool Guarded(std::string_view place, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportError(std::current_exception(), place);
        return false;
    }
}

}  // namespace duskrun
