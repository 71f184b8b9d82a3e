#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>

#include "app/game.h"
#include "app/settings.h"
#include "engine/core/clock.h"

namespace {

using duskrun::Engine;

/// With DUSKRUN_FRAME_LOG naming a file, each shown frame adds a line to it: the microseconds since 1970 at which its
/// step began and at which it was presented. tools/launch-figures reads it.
void LogFramesIfAsked(Engine& engine) {
    const char* file = std::getenv("DUSKRUN_FRAME_LOG");
    if (!file || !*file) return;
    auto log = std::make_shared<std::ofstream>(file);
    if (!*log) throw std::runtime_error(fmt::format("Cannot write the frame log {}", file));
    engine.WatchFrames([log](Engine::WallTime begun, Engine::WallTime shown) {
        const auto micros = [](Engine::WallTime time) {
            return std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
        };
        *log << micros(begun) << ' ' << micros(shown) << std::endl;
    });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace duskrun;
    try {
        const auto settings = Settings::FromArguments({argv + 1, argv + argc});
        if (!settings) return EXIT_SUCCESS;

        SystemClock clock;
        Game game(*settings, clock, Game::Display::Window);
        LogFramesIfAsked(game.GetEngine());
        game.Start();
        game.GetEngine().Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "duskrun: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
