#include "engine/ui/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace duskrun {
namespace {

using Handlers = std::vector<Ref<Component>>;

/// The handler of an earlier event may have changed what the layouts hold.
std::vector<ShownGraphic> SettledGraphics() {
    Layout::ArrangeAll();
    return Canvas::ShownGraphics();
}

/// Whether the node, or one above it, hears presses: whether what it draws is a part of a control.
bool IsInControl(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->GetComponent<PressHandler>()) return true;
    }
    return false;
}

/// A graphic that blocks takes the pointer on its whole rectangle, widened by its `touchPadding`. One that lets it
/// through still takes it for its control where it shows: a picture where its pixels are not fully transparent, a text
/// on its lines. So a control answers on all of itself, and what lies behind answers elsewhere, in a picture's
/// transparent margin too.
bool Covers(const ShownGraphic& shown, Vec2 point) {
    const auto& [graphic, state] = shown;
    if (!state.blocksPointer || !state.clip.Contains(point) || state.toCanvas.Determinant() == 0) return false;
    if (!graphic->blocksPointer && !graphic->answersForControl) return false;
    if (graphic->GetNode().IsDoomed()) return false;
    const Vec2 local = state.toCanvas.Inverse() * point;
    if (graphic->blocksPointer) return graphic->Box().LocalRect().Expanded(graphic->touchPadding).Contains(local);
    const bool shows = state.alpha * graphic->color.a > 0;
    // A picture's mask is made the first time it is read, so only those of a control are read.
    return shows && IsInControl(graphic->GetNode()) && graphic->DrawsAt(local);
}

const ShownGraphic* Topmost(const std::vector<ShownGraphic>& shown, Vec2 point) {
    const auto top = std::find_if(shown.rbegin(), shown.rend(), [&](const auto& item) { return Covers(item, point); });
    return top == shown.rend() ? nullptr : &*top;
}

/// The node whose handlers, or whose ancestors', hear of a pointer at this point.
Node* InteractableAt(Vec2 point) {
    const std::vector<ShownGraphic> shown = SettledGraphics();
    const ShownGraphic* top = Topmost(shown, point);
    return top && top->state.interactable ? &top->graphic->GetNode() : nullptr;
}

template <class Handler>
void AppendEnabled(Node& node, Handlers& handlers) {
    for (const auto& component : node.Components()) {
        if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
    }
}

template <class Handler>
Handlers AllUpward(Node* node) {
    Handlers handlers;
    for (; node; node = node->Parent()) AppendEnabled<Handler>(*node, handlers);
    return handlers;
}

/// Of handlers listed upward, those on the first node.
Handlers Nearest(Handlers handlers) {
    if (handlers.empty()) return handlers;
    const Node* nearest = &handlers.front()->GetNode();
    std::erase_if(handlers, [&](const Ref<Component>& handler) { return &handler->GetNode() != nearest; });
    return handlers;
}

Handlers PressHandlersFor(Node* node) {
    while (node && !node->GetComponent<PressHandler>()) node = node->Parent();
    Handlers handlers;
    if (node) AppendEnabled<PressHandler>(*node, handlers);
    return handlers;
}

Handlers Without(Handlers handlers, const Handlers& others) {
    std::erase_if(handlers, [&](const auto& handler) { return std::ranges::count(others, handler) > 0; });
    return handlers;
}

enum class Reach { Enabled, AlsoDisabled };

template <class Handler, class Parameter, class Argument>
void Send(const Handlers& handlers, void (Handler::*method)(Parameter), const Argument& argument,
          Reach reach = Reach::Enabled) {
    for (const Ref<Component>& component : handlers) {
        if (!component || component->GetNode().IsDoomed()) continue;
        if (reach == Reach::Enabled && !component->IsActiveAndEnabled()) continue;
        component->Invoke([&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
    }
}

}  // namespace

void PointerDispatcher::Run(Phase phase) {
    if (phase != Phase::Input) return;
    for (const PointerEvent& event : Input::PointerEvents()) Handle(event);
    if (Input::Wheel() != 0) {
        Node* hit = InteractableAt(Input::MousePosition());
        Send(Nearest(AllUpward<WheelHandler>(hit)), &WheelHandler::OnWheel, Input::Wheel());
    }
}

Node* PointerDispatcher::HitTest(Vec2 screenPoint) {
    const std::vector<ShownGraphic> shown = SettledGraphics();
    const ShownGraphic* top = Topmost(shown, screenPoint);
    return top ? &top->graphic->GetNode() : nullptr;
}

Node* PointerDispatcher::PressTarget(Vec2 screenPoint) {
    const Handlers handlers = PressHandlersFor(InteractableAt(screenPoint));
    return handlers.empty() ? nullptr : &handlers.front()->GetNode();
}

std::optional<Vec2> PointerDispatcher::FindReachablePoint(Node& node) {
    constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    const auto belongs = [&node](const ShownGraphic* item) {
        return item && (&item->graphic->GetNode() == &node || item->graphic->GetNode().IsBelow(node));
    };
    const std::vector<ShownGraphic> shown = SettledGraphics();
    for (const ShownGraphic& item : shown) {
        if (!belongs(&item)) continue;
        const Rect rect = item.graphic->Box().LocalRect();
        // A point on the graphic itself is better than one on a button that it holds.
        std::optional<Vec2> onDescendant;
        for (float y : kProbes) {
            for (float x : kProbes) {
                const Vec2 point = item.state.toCanvas * (rect.min + rect.Size() * Vec2(x, y));
                const ShownGraphic* top = Topmost(shown, point);
                if (top == &item) return point;
                if (!onDescendant && belongs(top)) onDescendant = point;
            }
        }
        if (onDescendant) return onDescendant;
    }
    return std::nullopt;
}

void PointerDispatcher::Handle(const PointerEvent& event) {
    const auto [entry, isNew] = gestures_.try_emplace(event.id);
    Gesture& gesture = entry->second;
    gesture.pointer.id = event.id;
    gesture.pointer.delta = isNew ? Vec2(0) : event.position - gesture.pointer.position;
    gesture.pointer.position = event.position;

    // A second down means that the up was lost, as when the window loses the focus.
    if (event.phase == PointerPhase::Down && gesture.down) Release(gesture, nullptr);

    Node* hit = InteractableAt(event.position);
    Hover(gesture, hit);
    switch (event.phase) {
        case PointerPhase::Down: Press(gesture, hit); break;
        case PointerPhase::Move: Drag(gesture); break;
        case PointerPhase::Up:
            Release(gesture, hit);
            if (event.id != kMousePointer) {
                Hover(gesture, nullptr);
                gestures_.erase(entry);
            }
            break;
    }
}

void PointerDispatcher::Hover(Gesture& gesture, Node* hit) {
    const Handlers before = std::exchange(gesture.hovered, AllUpward<HoverHandler>(hit));
    Send(Without(before, gesture.hovered), &HoverHandler::OnPointerExit, gesture.pointer, Reach::AlsoDisabled);
    Send(Without(gesture.hovered, before), &HoverHandler::OnPointerEnter, gesture.pointer);
}

void PointerDispatcher::Press(Gesture& gesture, Node* hit) {
    gesture.down = true;
    gesture.pointer.pressPosition = gesture.pointer.position;
    gesture.pressed = PressHandlersFor(hit);

    Handlers draggable = AllUpward<DragHandler>(hit);
    std::erase_if(draggable, [](const auto& handler) { return !dynamic_cast<DragHandler&>(*handler).TakesDrags(); });
    gesture.dragged = Nearest(draggable);

    Send(draggable, &DragHandler::OnTouched, gesture.pointer);
    Send(gesture.pressed, &PressHandler::OnPointerDown, gesture.pointer);
}

void PointerDispatcher::Drag(Gesture& gesture) {
    Pointer& pointer = gesture.pointer;
    if (gesture.dragged.empty() || !gesture.dragged.front()) return;
    if (!pointer.dragging) {
        const float threshold = dynamic_cast<DragHandler&>(*gesture.dragged.front()).DragThreshold();
        if (Distance(pointer.position, pointer.pressPosition) <= threshold) return;
        pointer.dragging = true;
        Send(gesture.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(gesture.dragged, &DragHandler::OnDrag, pointer);
}

void PointerDispatcher::Release(Gesture& gesture, Node* hit) {
    const Handlers pressed = std::exchange(gesture.pressed, {});
    const Handlers dragged = std::exchange(gesture.dragged, {});
    const bool clicked = !gesture.pointer.dragging && pressed == PressHandlersFor(hit);
    Send(pressed, &PressHandler::OnPointerUp, gesture.pointer, Reach::AlsoDisabled);
    if (clicked) Send(pressed, &PressHandler::OnPointerClick, gesture.pointer);
    if (gesture.pointer.dragging) Send(dragged, &DragHandler::OnEndDrag, gesture.pointer, Reach::AlsoDisabled);
    gesture.pointer.dragging = false;
    gesture.down = false;
}

}  // namespace duskrun
