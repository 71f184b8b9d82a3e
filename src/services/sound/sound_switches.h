#pragma once

namespace duskrun {

/// The player's two sound settings as they stand now. Until the settings are loaded both are off, so a player who
/// chose silence never hears a thing.
bool IsMusicOn();
bool AreEffectsOn();

}  // namespace duskrun
