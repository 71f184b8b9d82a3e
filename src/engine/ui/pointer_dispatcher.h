#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace duskrun {

/// Turns what fingers and the mouse do into calls on the handlers of the UI under them.
class PointerDispatcher : public System {
public:
    /// Delivers the frame's pointer events and wheel in the input phase. Each event is hit-tested afresh.
    void Run(Phase phase) override;

    /// The node of the topmost graphic that takes the pointer at this point of the screen: one that blocks it there, or
    /// a drawing of a control. Null when there is none.
    static Node* HitTest(Vec2 screenPoint);
    /// The node that a press at this point would go to; null when nothing enabled would take it.
    static Node* PressTarget(Vec2 screenPoint);
    /// A point of the screen at which the pointer hits this node or one below it; none when it is hidden or covered.
    static std::optional<Vec2> FindReachablePoint(Node& node);

private:
    using Handlers = std::vector<Ref<Component>>;

    /// What one pointer is doing.
    struct Gesture {
        Pointer pointer;
        bool down = false;
        Handlers hovered, pressed, dragged;
    };

    static void Hover(Gesture& gesture, Node* hit);
    static void Press(Gesture& gesture, Node* hit);
    static void Drag(Gesture& gesture);
    static void Release(Gesture& gesture, Node* hit);
    void Handle(const PointerEvent& event);

    std::map<int, Gesture> gestures_;
};

}  // namespace duskrun
