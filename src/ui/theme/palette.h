#pragma once

#include "engine/core/color.h"

namespace duskrun::theme {

inline constexpr Color kOutline = Color::Hex(0x140D26);
inline constexpr Color kBackground = Color::Hex(0x1B1433);
inline constexpr Color kPanel = Color::Hex(0x2E2352);
inline constexpr Color kPanelLight = Color::Hex(0x463873);
inline constexpr Color kText = Color::Hex(0xFFF6E5);
inline constexpr Color kTextMuted = Color::Hex(0xBFB2E3);
inline constexpr Color kMain = Color::Hex(0xFFB238);
inline constexpr Color kSecond = Color::Hex(0x3DDBC0);
inline constexpr Color kDanger = Color::Hex(0xFF5470);
inline constexpr Color kGood = Color::Hex(0x5FD068);
inline constexpr Color kGold = Color::Hex(0xFFD866);
/// Laid over whatever a popup covers.
inline constexpr Color kDim = Color::Hex(0x0B0716, 0.8f);

inline constexpr float kMinTextSize = 30;
inline constexpr float kMinTouchSize = 100;

/// The colour family of a button or a ribbon: amber, teal, red or violet.
enum class Accent { Main, Second, Danger, Plain };

}  // namespace duskrun::theme
