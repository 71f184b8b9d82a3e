#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/outline.h"
#include "engine/scene/node.h"

class b2Body;
class b2Fixture;

namespace duskrun {

class Body;
class Collider;

/// Two solids in contact, as one of them sees it.
struct Collision {
    Collider& other;
    Collider& own;
};

enum class ColliderKind : std::uint8_t {
    /// Stops other solids, when one of the two has a dynamic body. Reports `OnCollisionEnter`, `Stay` and `Exit`.
    Solid,
    /// Stops nothing and needs no body. Reports `OnTriggerEnter`, `Stay` and `Exit` with every collider it overlaps.
    Trigger,
};

/// A shape that follows its node and meets the colliders that its node's layer allows.
///
/// It belongs to the nearest `Body` on or above its node, and never meets that body's other colliders. Contacts go to
/// the components of its own node, after each step. Every enter is followed by an exit, which also reaches components
/// that have been switched off meanwhile. Scaled to zero, it touches nothing.
class Collider : public Component {
public:
    bool IsTrigger() const { return kind_ == ColliderKind::Trigger; }
    void SetKind(ColliderKind kind);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    /// The upright box around the shape in the world. Right also while the collider is off.
    Rect Bounds() const { return WorldOutline().Bounds(); }
    bool Contains(Vec2 worldPoint) const { return WorldOutline().Contains(worldPoint); }
    /// Whether the last step found the two in contact, and they have not been switched off since.
    bool IsTouching(const Collider& other) const;
    /// Stops the two from meeting, or lets them again.
    void Ignore(Collider& other, bool ignore = true);
    Ref<Body> AttachedBody() const { return body_; }

protected:
    explicit Collider(ColliderKind kind) : kind_(kind) {}

    /// The shape around the origin, put through a transform.
    virtual Outline Shape(const Affine& transform) const = 0;
    void ShapeChanged() { reshaped_ = true; }

private:
    friend class Body;
    friend class ContactTracker;
    friend class Physics;
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;
    void OnParentChanged() override;

    Outline WorldOutline() const { return OutlineOn(GetNode()); }
    Outline OutlineOn(const Node& node) const;
    static Affine WorldOfStaleNode(const Node& node);
    bool Ignores(const Collider& other) const;
    /// Begins anew under the present body, layer and kind: its old contacts end and new ones begin.
    void Rejoin();
    /// Catches up with the node. False when the collider takes no part just now.
    bool Refresh();
    /// Gives Box2D the present shape of a solid, if that has changed.
    void FitFixtures();
    /// Whether the fitted shape still holds without working the outline out again: a solid on its body's own node is
    /// fitted in the body's frame, where only a turn or a scale of the node, or a new shape, can change it.
    bool KeepsFit() const;
    void DropFixtures();
    b2Body& OwnHolder();

    // What the passes over the crowd read comes first, so that a collider costs them few cache lines: refreshing
    // reads as far as the outline's first point, fitting as far as the fitted outline's count, and meeting another
    // reads the outline, the body and the ignored.
    ColliderKind kind_;
    bool reshaped_ = true;
    bool empty_ = false;
    int layer_ = 0;
    /// Names this spell of being switched on, and orders contacts. Zero while off.
    std::uint32_t ticket_ = 0;
    std::uint64_t seenVersion_ = 0;
    /// Its node, held plainly while it is switched on: the passes over the crowd read it without a reference's check.
    Node* host_ = nullptr;
    Ref<Body> body_;
    Rect bounds_{};
    Vec2 offset_{0, 0};
    /// The node's turned and scaled axes and the body's angle when the fixtures were made.
    float fittedDegrees_ = 0;
    Vec2 fittedAxes_[2]{};
    std::vector<Ref<Collider>> ignored_;
    Outline outline_;
    Outline fitted_;

    int contactCount_ = 0;
    std::size_t slot_ = 0;
    std::vector<b2Fixture*> fixtures_;
    /// The static body that holds the fixtures of a solid without a body, while it has any.
    b2Body* holder_ = nullptr;
};

/// Under an uneven scale it stays a circle, by the larger factor.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, ColliderKind kind = ColliderKind::Solid)
        : Collider(kind), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    Outline Shape(const Affine& transform) const override;

    float radius_;
};

/// A collider that is given by a width and a height.
class SizedCollider : public Collider {
public:
    explicit SizedCollider(Vec2 size = {1, 1}, ColliderKind kind = ColliderKind::Solid) : Collider(kind), size_(size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

private:
    Vec2 size_;
};

class BoxCollider : public SizedCollider {
public:
    using SizedCollider::SizedCollider;

private:
    Outline Shape(const Affine& transform) const override;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public SizedCollider {
public:
    using SizedCollider::SizedCollider;

private:
    Outline Shape(const Affine& transform) const override;
};

class PolygonCollider : public Collider {
public:
    /// Three to eight corners, in order around a convex shape. Throws on any other number.
    explicit PolygonCollider(const std::vector<Vec2>& corners, ColliderKind kind = ColliderKind::Solid);

    void SetCorners(const std::vector<Vec2>& corners);

private:
    Outline Shape(const Affine& transform) const override { return polygon_.Moved(transform); }

    Outline polygon_;
};

}  // namespace duskrun
