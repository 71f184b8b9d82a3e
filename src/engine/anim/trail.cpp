/*
 * Records the node's path in world space after each update and hands it to the ribbon as a band.
 * Points and ages are parallel lists, so they grow and shrink together.
 */
#include "engine/anim/trail.h"

namespace duskrun {

Trail::Trail(float seconds, float startWidth, Color tint) : time(seconds) {
    width = startWidth;
    color = tint;
    widthAlong = {{0, 1}, {1, 0}};
    colorAlong = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    // Behind the thing that leaves it.
    sortingOrder = -1;
}

void Trail::Clear() {
    points_.clear();
    ages_.clear();
}

Rect Trail::WorldBounds() const { return BoundsOf(points_); }

void Trail::Draw(DrawList& list, const Affine&) { DrawThrough(list, points_); }

void Trail::OnLateUpdate() {
    for (float& age : ages_) age += Time::Delta();
    // All ages rise alike and new points enter in front, so the oldest is at the back.
    while (!ages_.empty() && ages_.back() > time) {
        points_.pop_back();
        ages_.pop_back();
    }
    const Vec2 head = GetNode().Position();
    if (!points_.empty() && head == points_[0]) return;
    // The head slides until it is `minDistance` from the corner behind it, then stays as a corner
    // itself. With 0.2 and steps of 0.15, the head at 0.3 is kept when the node reaches 0.45.
    if (points_.size() < 2 || Distance(points_[0], points_[1]) >= minDistance) {
        points_.insert(points_.begin(), head);
        ages_.insert(ages_.begin(), 0);
    } else {
        points_[0] = head;
        ages_[0] = 0;
    }
}

void Trail::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

}  // namespace duskrun
