/*
 * Translates SDL events into the game's own input events and yields nothing for those that are not
 * input. Mouse and finger positions are first brought to window pixels and then to screen units,
 * so Screen must already know the current window size. Nothing is stored here; the caller queues
 * the result.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <climits>

#include "engine/platform/screen.h"

namespace duskrun {
namespace {

// Works only while the letters, digits and function keys each stand in unbroken order in Key:
// SDLK_c lies 2 after SDLK_a, and so gives Key::C.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key TranslateKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        // The back button of a phone acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& button, float pixelDensity) {
    const bool down = button.state == SDL_PRESSED;
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            // Only the left button becomes a pointer; the right and middle ones are passed on as
            // keys. Mouse events come in window units, so at a density of 2 a click at x = 100
            // lies at pixel 200.
            return PointerEvent{down ? PointerPhase::Down : PointerPhase::Up,
                                Screen::FromWindow(Vec2(button.x, button.y) * pixelDensity)};
        case SDL_BUTTON_RIGHT: return KeyEvent{Key::MouseRight, down};
        case SDL_BUTTON_MIDDLE: return KeyEvent{Key::MouseMiddle, down};
        default: return std::nullopt;
    }
}

PointerEvent TranslateFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase, Vec2 windowPixels) {
    // SDL's finger ids have 64 bits. The remainder plus one lies between 1 and INT_MAX, so a
    // finger never gets the mouse's id 0: SDL's id 0 becomes 1. The unsigned cast comes first
    // because a negative id would leave a negative remainder.
    const int id = static_cast<int>(static_cast<Uint64>(finger.fingerId) % INT_MAX) + 1;
    // SDL gives finger positions as fractions of the window, so they are multiplied by its full
    // size in pixels: 0.5 across 1600 pixels is 800.
    return {phase, Screen::FromWindow(Vec2(finger.x, finger.y) * windowPixels), id};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowSize, float pixelDensity) {
    const Vec2 windowPixels = windowSize * pixelDensity;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, pixelDensity);
        case SDL_MOUSEMOTION:
            return PointerEvent{PointerPhase::Move,
                                Screen::FromWindow(Vec2(event.motion.x, event.motion.y) * pixelDensity)};
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, PointerPhase::Down, windowPixels);
        case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, PointerPhase::Move, windowPixels);
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, PointerPhase::Up, windowPixels);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key without a translation is still reported, as Key::None; it shows up among the
            // frame's key events but never counts as held.
            return KeyEvent{TranslateKey(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace duskrun
