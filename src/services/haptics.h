#pragma once

/// The device's vibration motor. Callers check the player's vibration setting first.
namespace duskrun::Haptics {

void MediumImpact();

}  // namespace duskrun::Haptics
