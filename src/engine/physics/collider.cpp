#include "engine/physics/collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/solid_shapes.h"

namespace duskrun {

void Collider::SetKind(ColliderKind kind) {
    if (std::exchange(kind_, kind) != kind) Rejoin();
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

bool Collider::IsTouching(const Collider& other) const {
    return PhysicsSystem::Get().Contacts().AreTouching(*this, other);
}

void Collider::Ignore(Collider& other, bool ignore) {
    for (const auto& [own, partner] : {std::pair{this, &other}, std::pair{&other, this}}) {
        std::erase_if(own->ignored_, [&](const Ref<Collider>& old) { return !old || old.Get() == partner; });
        if (ignore) own->ignored_.emplace_back(partner);
    }
    DropFixtures();
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(ignored_, [&](const Ref<Collider>& ignored) { return ignored.Get() == &other; });
}

void Collider::OnEnable() {
    PhysicsSystem& system = PhysicsSystem::Get();
    system.Add(*this);
    host_ = &GetNode();
    ticket_ = system.NextTicket();
    layer_ = GetNode().Layer();
    body_ = GetComponentInParent<Body>();
}

void Collider::OnDisable() {
    DropFixtures();
    PhysicsSystem::Get().Remove(*this);
    ticket_ = 0;
}

void Collider::OnDestroy() { PhysicsSystem::Get().Contacts().EndContactsOf(*this); }

void Collider::OnLayerChanged() {
    if (GetNode().Layer() != layer_) Rejoin();
}

void Collider::OnParentChanged() {
    if (GetComponentInParent<Body>() != body_) Rejoin();
}

void Collider::Rejoin() {
    if (ticket_ == 0) return;
    OnDisable();
    OnEnable();
}

/// A trigger works its node's world transform out from the parent's and leaves the node as it was: an enemy's trigger
/// sits on a child, and a child kept up to date would make every write to the enemy visit it again. The sums are those
/// of the node's own update, to the last bit.
Affine Collider::WorldOfStaleNode(const Node& node) {
    const Affine local = Affine::From(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    const Node* parent = node.Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

Outline Collider::OutlineOn(const Node& node) const {
    Affine transform = IsTrigger() ? WorldOfStaleNode(node) : node.LocalToWorld();
    transform.origin = transform.Point(offset_);
    return Shape(transform);
}

bool Collider::Refresh() {
    const std::uint64_t version = host_->TransformVersion();
    if (reshaped_ || version != seenVersion_) {
        reshaped_ = false;
        seenVersion_ = version;
        outline_ = OutlineOn(*host_);
        bounds_ = outline_.Bounds();
        empty_ = outline_.IsEmpty() || !IsFinite(bounds_.Size());
    }
    return !empty_ && (!body_ || body_->handle_);
}

void Collider::FitFixtures() {
    if (KeepsFit()) return;
    if (!Refresh()) return DropFixtures();
    const Outline wanted = body_ ? outline_.Moved(body_->WorldToBody()) : outline_;
    if (wanted.Resembles(fitted_)) return;

    DropFixtures();
    fitted_ = wanted;
    const Affine& world = host_->LocalToWorld();
    fittedAxes_[0] = world.x;
    fittedAxes_[1] = world.y;
    fittedDegrees_ = body_ ? body_->shown_.degrees : 0;
    b2Body& holder = body_ ? *body_->handle_ : OwnHolder();
    ForEachSolidShape(wanted, [&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.friction = 0;  // solids slide along each other
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures_.push_back(holder.CreateFixture(&definition));
    });
}

bool Collider::KeepsFit() const {
    if (reshaped_ || fitted_.count == 0) return false;
    const Body* body = body_.Get();
    if (!body || !body->handle_ || body->host_ != host_) return false;
    // The body has just taken its pose from the node. Moved alone, the node leaves the shape where it was in the
    // body's frame, up to a rounding far below what counts as a change of shape.
    const Affine& world = host_->LocalToWorld();
    return world.x == fittedAxes_[0] && world.y == fittedAxes_[1] && body->shown_.degrees == fittedDegrees_ &&
           IsFinite(body->shown_.position);
}

b2Body& Collider::OwnHolder() {
    // One shared static body would gather the contacts of every rock and wall, and Box2D walks a body's whole contact
    // list each time a pair of proxies meets or a fixture goes. A body at the origin of its own keeps the shapes where
    // they are.
    if (!holder_) {
        const b2BodyDef still;
        holder_ = PhysicsSystem::Get().Simulation().CreateBody(&still);
    }
    return *holder_;
}

void Collider::DropFixtures() {
    fitted_.count = 0;
    if (fixtures_.empty() && !holder_) return;
    // In the order of making: Box2D hands the freed proxies out again, and their order decides the order of contacts.
    for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
    fixtures_.clear();
    if (holder_) {
        PhysicsSystem::Get().Simulation().DestroyBody(std::exchange(holder_, nullptr));
    } else if (body_) {
        // Box2D works the mass out anew whenever a fixture goes.
        body_->ApplyMass();
    }
}

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Outline CircleCollider::Shape(const Affine& transform) const {
    const float scale = std::sqrt(std::max(SqrLength(transform.x), SqrLength(transform.y)));
    return Outline::Circle(transform.origin, std::abs(radius_) * scale);
}

void SizedCollider::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

Outline BoxCollider::Shape(const Affine& transform) const { return Outline::Box({0, 0}, Size()).Moved(transform); }

Outline CapsuleCollider::Shape(const Affine& transform) const {
    Vec2 halfLength = transform.y * (Size().y / 2);
    Vec2 halfWidth = transform.x * (Size().x / 2);
    if (SqrLength(halfLength) < SqrLength(halfWidth)) std::swap(halfLength, halfWidth);
    const float radius = Length(halfWidth);
    const Vec2 toEnd = MoveTowards(halfLength, {0, 0}, radius);
    return Outline::Capsule(transform.origin - toEnd, transform.origin + toEnd, radius);
}

PolygonCollider::PolygonCollider(const std::vector<Vec2>& corners, ColliderKind kind) : Collider(kind) {
    SetCorners(corners);
}

void PolygonCollider::SetCorners(const std::vector<Vec2>& corners) {
    if (corners.size() < 3 || corners.size() > Outline::kMaxPoints) {
        throw std::invalid_argument("a polygon collider takes three to eight corners");
    }
    polygon_.count = static_cast<int>(corners.size());
    std::ranges::copy(corners, polygon_.points.begin());
    ShapeChanged();
}

}  // namespace duskrun
