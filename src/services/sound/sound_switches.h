#pragma once

namespace duskrun {

/// The player's two sound settings as they stand now. Until the settings are loaded both are off, so a player who
/// chose silence never hears a thing. In a scene that has no save at all, both are on.
bool IsMusicOn();
bool AreEffectsOn();

}  // namespace duskrun
