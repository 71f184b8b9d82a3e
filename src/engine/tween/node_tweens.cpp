/*
 * Builds the transform tweens from two steps: one reads the start value when the tween begins, the
 * other writes a value made from that start and the eased progress. Toward and By supply the
 * formula for an absolute end and for a relative change. Single axes go through TweenTo with a
 * getter and setter of their own.
 */
#include "engine/tween/node_tweens.h"

namespace duskrun {
namespace {

/// Reads a property when the tween begins, and then writes `shape(start, progress)` to it.
template <class T, class Shape>
Tween TweenProperty(Node& node, T (Node::*get)() const, void (Node::*set)(T), float seconds, Shape shape) {
    // Shared, because the two lambdas are separate objects and the second needs what the first has
    // read.
    const auto start = std::make_shared<T>();
    return Tween(
        node, seconds, [&node, get, start] { *start = (node.*get)(); },
        [&node, set, start, shape](float t) { (node.*set)(shape(*start, t)); });
}

template <class T>
auto Toward(T to) {
    return [to](T start, float t) { return Interpolate(start, to, t); };
}

template <class T>
auto By(T change) {
    // By(90) from 30 gives 75 at progress 0.5 and 120 at 1.
    return [change](T start, float t) { return start + change * t; };
}

// The setter reads the whole position again at each write and replaces one axis, so an x tween and
// a y tween can run on the same node together.
Tween TweenLocalAxis(Node& node, int axis, float to, float seconds) {
    const auto set = [&node, axis](float value) {
        Vec2 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return TweenTo(node, [&node, axis] { return node.LocalPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween TweenPosition(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, seconds, Toward(to));
}

Tween TweenLocalX(Node& node, float to, float seconds) { return TweenLocalAxis(node, 0, to, seconds); }
Tween TweenLocalY(Node& node, float to, float seconds) { return TweenLocalAxis(node, 1, to, seconds); }

Tween TweenLocalMoveBy(Node& node, Vec2 offset, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, By(offset));
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
    return TweenProperty<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, seconds, Toward(to));
}

Tween TweenScale(Node& node, float to, float seconds) { return TweenScale(node, Vec2{to, to}, seconds); }

Tween TweenRotation(Node& node, float toDegrees, float seconds) {
    return TweenProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, seconds, Toward(toDegrees));
}

Tween TweenRotateBy(Node& node, float degrees, float seconds) {
    return TweenProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, seconds, By(degrees));
}

}  // namespace duskrun
