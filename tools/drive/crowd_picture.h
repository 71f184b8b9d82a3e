#pragma once

namespace duskrun {

/// Fills the current scene with a still of a busy battle in the game's own art, for measuring what drawing costs:
/// ground, creatures of several parts with shadows and hit flashes, pickups, glowing bullets and a HUD.
void BuildCrowdPicture(int creatures);

}  // namespace duskrun
