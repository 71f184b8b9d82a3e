#pragma once

#include <optional>

#include "engine/platform/input.h"

union SDL_Event;

namespace duskrun {

/// Turns one of SDL's events into the game's, if it is input. `windowSize` is in the window system's own units, of
/// which each covers `pixelDensity` pixels.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowSize, float pixelDensity);

}  // namespace duskrun
