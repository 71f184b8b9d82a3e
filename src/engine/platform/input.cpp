/*
 * Gathers input events in a queue and turns them into answers that stay the same for a whole
 * frame. Queue only stores; BeginFrame wipes the previous frame's record and applies the stored
 * events in order. Held keys, pointers that are down and the mouse position carry over from frame
 * to frame, while presses, releases, text, wheel and travel start again from nothing. All of it
 * lives in one global state that Reset replaces.
 */
#include "engine/platform/input.h"

#include <fmt/format.h>

#include <bitset>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace duskrun {
namespace {

// Turns travel in screen units into axis values: 40 units to the right give 40 * 0.05 = 2 on
// "Mouse X".
constexpr float kMouseAxisPerUnit = 0.05f;

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

/// What happened in this frame alone.
struct FrameInput {
    std::vector<PointerEvent> pointerEvents;
    std::vector<KeyEvent> keyEvents;
    std::string text;
    float wheel = 0;
    Vec2 mouseTravel{};
    KeySet pressed, released;
};

struct InputState {
    std::vector<InputEvent> queue;
    FrameInput frame;
    KeySet held;
    std::set<int> pointersDown;
    Vec2 mousePosition{};
    Cursor cursor;
    bool textInputActive = false;

    void SetHeld(Key key, bool down) {
        // Only a change counts, so a repeated key event causes no second press. A key that goes
        // down and up within one frame is marked both pressed and released, though IsHeld is false
        // by then.
        if (key == Key::None || held[Bit(key)] == down) return;
        held[Bit(key)] = down;
        (down ? frame.pressed : frame.released).set(Bit(key));
    }

    void Apply(const PointerEvent& event) {
        frame.pointerEvents.push_back(event);
        // The exchange yields the previous position, so several moves add up: from x = 100, events
        // at 110 and 130 give 10 + 20 = 30. Fingers share this position with the mouse, so a touch
        // elsewhere counts as travel too.
        frame.mouseTravel += event.position - std::exchange(mousePosition, event.position);
        if (event.phase == PointerPhase::Down) pointersDown.insert(event.id);
        if (event.phase == PointerPhase::Up) pointersDown.erase(event.id);
        // The button stands for all pointers together: a second finger is no new press, and the
        // release comes when the last pointer lifts. Ids are kept in a set, so a repeated Down for
        // one id needs only one Up.
        SetHeld(Key::MouseLeft, !pointersDown.empty());
    }

    void Apply(const KeyEvent& event) {
        frame.keyEvents.push_back(event);
        SetHeld(event.key, event.down);
    }

    void Apply(const TextEvent& event) { frame.text += event.text; }
    void Apply(const WheelEvent& event) { frame.wheel += event.amount; }
};

InputState state;

float EitherHeld(Key first, Key second) { return Input::IsHeld(first) || Input::IsHeld(second) ? 1.0f : 0.0f; }

}  // namespace

std::span<const PointerEvent> Input::PointerEvents() { return state.frame.pointerEvents; }
std::span<const KeyEvent> Input::KeyEvents() { return state.frame.keyEvents; }
const std::string& Input::TypedText() { return state.frame.text; }
float Input::Wheel() { return state.frame.wheel; }

bool Input::IsHeld(Key key) { return state.held.test(Bit(key)); }
bool Input::WasPressed(Key key) { return state.frame.pressed.test(Bit(key)); }
bool Input::WasReleased(Key key) { return state.frame.released.test(Bit(key)); }

float Input::Axis(std::string_view name) {
    // Opposite keys cancel out: Right with A gives 1 - 1 = 0, while Right with D is still 1.
    if (name == "Horizontal") return EitherHeld(Key::Right, Key::D) - EitherHeld(Key::Left, Key::A);
    if (name == "Vertical") return EitherHeld(Key::Up, Key::W) - EitherHeld(Key::Down, Key::S);
    if (name == "Mouse X") return state.frame.mouseTravel.x * kMouseAxisPerUnit;
    if (name == "Mouse Y") return state.frame.mouseTravel.y * kMouseAxisPerUnit;
    if (name == "Mouse ScrollWheel") return state.frame.wheel;
    throw std::invalid_argument(fmt::format("There is no input axis named \"{}\"", name));
}

Vec2 Input::MousePosition() { return state.mousePosition; }
int Input::PointerCount() { return static_cast<int>(state.pointersDown.size()); }

void Input::SetCursor(const Cursor& cursor) { state.cursor = cursor; }
const Cursor& Input::CurrentCursor() { return state.cursor; }
void Input::SetTextInputActive(bool active) { state.textInputActive = active; }
bool Input::IsTextInputActive() { return state.textInputActive; }

void Input::Queue(InputEvent event) { state.queue.push_back(std::move(event)); }

void Input::BeginFrame() {
    state.frame = {};
    // Taking the queue out leaves it empty, so each event is applied in one frame only.
    for (const InputEvent& event : std::exchange(state.queue, {})) {
        std::visit([](const auto& concrete) { state.Apply(concrete); }, event);
    }
}

void Input::Reset() { state = {}; }

}  // namespace duskrun
