#pragma once

#include "engine/scene/world.h"

namespace duskrun {

/// Tells when the player turns away from the game and back. The window raises these.
class AppLifecycle final : public System {
public:
    /// With whether the game now has the focus.
    Event<bool> focusChanged;
    /// With whether the game is now out of sight.
    Event<bool> pauseChanged;
};

}  // namespace duskrun
