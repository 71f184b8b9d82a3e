#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace duskrun {

/// A finger or the mouse, as a handler sees it. Positions are in screen units.
struct Pointer {
    int id = 0;
    Vec2 position{};
    /// The movement since its last event.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// True from the beginning of a drag until its end, and so also in the `OnPointerUp` that follows a drag.
    bool dragging = false;
};

// A component takes pointer events by also deriving from these. Each kind of event goes to the nearest node that has a
// handler for it, from the graphic that was hit upward. The events that finish a gesture (exit, up, end of drag) still
// reach a handler that was disabled meanwhile.

/// Hears when the pointer comes over its node or any node below it, and when it leaves. A finger leaves as it lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~HoverHandler() = default;
};

/// Hears presses. A disabled one keeps them from the nodes above it.
class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Wherever the pointer is released.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when that was over the same node and no drag came between.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

/// Hears drags. The end of a drag comes after the up.
class DragHandler {
public:
    static constexpr float kDefaultThreshold = 20;

    /// When false, drags go to the nodes above.
    virtual bool TakesDrags() const { return true; }
    /// How far the pointer must move from where it was pressed before a drag begins.
    virtual float DragThreshold() const { return kDefaultThreshold; }
    /// A pointer went down on or below its node, whoever gets the drag.
    virtual void OnTouched(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// Hears the mouse wheel; positive notches are away from the player.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Raises the pointer events of its node as events, for a touch area or a background that closes a popup. It takes
/// drags only while someone listens to them. The node, or one below it, needs a graphic to be hit.
class PointerTrigger : public Component, public HoverHandler, public PressHandler, public DragHandler {
public:
    Event<const Pointer&> entered, exited, pressed, released, clicked, dragBegan, dragged, dragEnded;
    float dragThreshold = kDefaultThreshold;

    void OnPointerEnter(const Pointer& pointer) override { entered.Raise(pointer); }
    void OnPointerExit(const Pointer& pointer) override { exited.Raise(pointer); }
    void OnPointerDown(const Pointer& pointer) override { pressed.Raise(pointer); }
    void OnPointerUp(const Pointer& pointer) override { released.Raise(pointer); }
    void OnPointerClick(const Pointer& pointer) override { clicked.Raise(pointer); }
    bool TakesDrags() const override {
        return dragBegan.HasListeners() || dragged.HasListeners() || dragEnded.HasListeners();
    }
    float DragThreshold() const override { return dragThreshold; }
    void OnBeginDrag(const Pointer& pointer) override { dragBegan.Raise(pointer); }
    void OnDrag(const Pointer& pointer) override { dragged.Raise(pointer); }
    void OnEndDrag(const Pointer& pointer) override { dragEnded.Raise(pointer); }
};

}  // namespace duskrun
