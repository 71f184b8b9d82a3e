#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "app/game.h"
#include "app/settings.h"
#include "engine/core/clock.h"

int main(int argc, char** argv) {
    using namespace duskrun;
    try {
        const auto settings = Settings::FromArguments({argv + 1, argv + argc});
        if (!settings) return EXIT_SUCCESS;

        SystemClock clock;
        Game game(*settings, clock, Game::Display::Window);
        game.Start();
        game.GetEngine().Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "duskrun: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
