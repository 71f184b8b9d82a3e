/*
 * Builds a touch joystick on a node: a stretched pointer area that takes the drags, and a stick
 * picture that starts hidden, both handed to the InputManager by reference.
 */
#include "battle/field/input_manager.h"
#include "engine/ui/pointer.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

constexpr int kSortOrder = -10;
/// The smallest nudge of the thumb steers.
constexpr float kDragThreshold = 2;

}  // namespace

InputManager& BuildJoystick(Node& node) {
    InputManager& joystick = node.Add<InputManager>();
    Node& screen = theme::AddScreen(node, "JoystickScreen", kSortOrder);

    RectTransform& area = AddBox(screen, "TouchArea").Stretch();
    area.Add<PointerArea>();
    joystick.touchArea = area.Add<PointerTrigger>();
    joystick.touchArea->dragThreshold = kDragThreshold;

    const auto base = theme::AddImage(screen, "Stick", "ui/stick_base");
    joystick.CG_stick = base.Add<CanvasGroup>();
    // The knob is a child of the base, so this one alpha hides both.
    joystick.CG_stick->alpha = 0;
    joystick.trans_stick = theme::AddImage(base, "Knob", "ui/stick_knob");
    return joystick;
}

}  // namespace duskrun
