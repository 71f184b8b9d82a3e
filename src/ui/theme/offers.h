#pragma once

#include "ui/theme/labels.h"

namespace duskrun::theme {

inline constexpr Color kAmberCard = Color::Hex(0xFFD27A);
inline constexpr Color kVioletCard = Color::Hex(0x9B6BF2);
inline constexpr Color kBlueCard = Color::Hex(0x5A9BE8);

/// A glossy card in a colour of its own, for an offer that should stand out.
Placed<Image> AddBrightCard(Node& parent, std::string name, Color color);
/// A picture that bobs in front of turning rays.
Placed<Image> AddShowpiece(Node& parent, std::string_view art, float size, Vec2 position);
/// A capsule with a clock, for the time until the offers change.
Placed<Text> AddTimeLeft(Node& parent, Anchor anchor, Vec2 position);

}  // namespace duskrun::theme
