#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace duskrun {

// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Return, Escape, Backspace, Delete, Tab, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

enum class PointerPhase : std::uint8_t { Down, Move, Up };

/// The id of the mouse. Fingers count from 1.
inline constexpr int kMousePointer = 0;

/// A finger, or the mouse with its left button. The mouse also moves while it is not down.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    /// In `Screen` units.
    Vec2 position{};
    int id = kMousePointer;
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    /// Sent again because the key is being held.
    bool repeat = false;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// Notches of the mouse wheel; positive is away from the player.
struct WheelEvent {
    float amount = 0;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent>;

/// The picture of the mouse cursor. The empty sprite is the system's arrow.
struct Cursor {
    Sprite sprite;
    /// In the picture's pixels, from its top-left corner.
    Vec2 hotSpot{};

    bool operator==(const Cursor&) const = default;
};

/// What the player does. The window (or a driver) queues events; each frame begins by taking over the queue, and the
/// answers then hold for that whole frame.
class Input {
public:
    /// This frame's events, in order.
    static std::span<const PointerEvent> PointerEvents();
    static std::span<const KeyEvent> KeyEvents();
    static const std::string& TypedText();
    static float Wheel();

    /// Keys include the mouse buttons, and any finger counts as `Key::MouseLeft`.
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// "Horizontal" or "Vertical", from the arrows and WASD: -1, 0 or 1. Throws for any other name.
    static float Axis(std::string_view name);
    /// Where the mouse or the latest finger was last seen, in `Screen` units.
    static Vec2 MousePosition();
    /// How many pointers are down.
    static int PointerCount();

    static void SetCursor(const Cursor& cursor);
    static const Cursor& CurrentCursor();
    /// A text field turns this on while it has the focus, which brings up the system's keyboard or input method.
    static void SetTextInputActive(bool active);
    static bool IsTextInputActive();

    static void Queue(InputEvent event);
    static void BeginFrame();
    /// Forgets everything, as at start-up.
    static void Reset();
};

}  // namespace duskrun
