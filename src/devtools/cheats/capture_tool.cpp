/*
 * Waits for the end of the frame, then writes the screen to a time-stamped PNG and logs either the
 * path or the failure.
 */
#include "devtools/cheats/capture_tool.h"

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/platform/engine.h"
#include "engine/task/wait.h"

namespace duskrun {

Task<> CaptureTool::LoadScreenshot() {
    co_await EndOfFrame();
    const DateTime now = Clock::Current().Now();
    // Zero-padded fields of fixed width make the names sort by time: 9:05:07 and 42 ms ends in
    // "090507-042.png".
    const std::filesystem::path file =
        Paths::Data() / ".." / "Capture" /
        fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}-{:03}.png", now.Year(), now.Month(), now.Day(), now.Hour(),
                    now.Minute(), now.Second(), now.Millisecond());
    try {
        Engine::Current().Screenshot().SavePng(file);
        Log("Captured {}", file.string());
    } catch (const std::runtime_error& error) {
        LogError("The capture was not saved: {}", error.what());
    }
}

}  // namespace duskrun
