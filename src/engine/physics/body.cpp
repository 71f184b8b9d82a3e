/*
 * Couples a node to a Box2D body in both directions. Before a step, the body takes over any
 * outside change to the node and notes where the step starts; afterwards the node is placed
 * between that pose and the simulated one. To tell its own writes from others, the body remembers
 * what the node said after the last write. Settings live in the fields and are handed over again
 * whenever one changes or the body is enabled, so they can be set while there is no Box2D body.
 */
#include "engine/physics/body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_wheel_joint.h>

#include <stdexcept>
#include <utility>

#include "engine/physics/box2d_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace duskrun {
namespace {

/// Every body resists turning as a disc of radius 1 does.
constexpr float kInertiaPerMass = 0.5f;

Vec2 Checked(Vec2 vector) {
    if (!IsFinite(vector)) throw std::invalid_argument("a body was given a motion that is not a finite number");
    return vector;
}

}  // namespace

void Body::SetType(BodyType type) {
    if (std::exchange(type_, type) == type) return;
    if (type == BodyType::Static) Stop();
    Configure();
}

Vec2 Body::Velocity() const { return handle_ ? FromBox2D(handle_->GetLinearVelocity()) : startVelocity_; }

void Body::SetVelocity(Vec2 velocity) {
    // The check comes first, so a bad number throws even on a frozen axis.
    velocity = WithoutFrozenAxes(Checked(velocity));
    if (handle_) {
        handle_->SetLinearVelocity(ToBox2D(velocity));
    } else {
        startVelocity_ = velocity;
    }
}

float Body::AngularVelocity() const {
    return handle_ ? handle_->GetAngularVelocity() * kRadToDeg : startAngularVelocity_;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    const float spin = frozenRotation_ ? 0 : Checked({degreesPerSecond, 0}).x;
    if (handle_) {
        handle_->SetAngularVelocity(spin * kDegToRad);
    } else {
        startAngularVelocity_ = spin;
    }
}

void Body::Stop() {
    SetVelocity({0, 0});
    SetAngularVelocity(0);
}

void Body::AddForce(Vec2 force) {
    // While the body is not simulated the force is dropped, not stored as a velocity is. The last
    // argument wakes a sleeping body.
    if (handle_) handle_->ApplyForceToCenter(ToBox2D(Checked(force)), true);
}

void Body::SetMass(float mass) {
    // Written this way round, the test also rejects NaN.
    if (!(mass > 0)) throw std::invalid_argument("a body's mass must be above 0");
    mass_ = mass;
    ApplyMass();
}

void Body::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    Configure();
}

void Body::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Configure();
}

void Body::FreezeX(bool frozen) { Freeze(frozenX_, frozen); }
void Body::FreezeY(bool frozen) { Freeze(frozenY_, frozen); }
void Body::FreezeRotation(bool frozen) { Freeze(frozenRotation_, frozen); }

void Body::FreezeAll(bool frozen) {
    FreezeX(frozen);
    FreezeY(frozen);
    FreezeRotation(frozen);
}

void Body::Freeze(bool& flag, bool frozen) {
    if (std::exchange(flag, frozen) == frozen) return;
    // The flag has already changed, so setting the present velocity again strips the motion that
    // is now frozen.
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
    Configure();
}

void Body::HearChildContacts(bool hear) {
    // Counts only real changes, so the destructor's call takes away no more than was added.
    if (std::exchange(hearsChildContacts_, hear) != hear) hearingChildContacts_ += hear ? 1 : -1;
}

void Body::OnCreate() { RejoinColliders(); }

void Body::OnEnable() {
    host_ = &GetNode();
    RememberShown();
    b2BodyDef definition;
    // A pose that is not finite leaves the definition at the origin, unturned.
    if (IsFinite(shown_.position) && std::isfinite(shown_.degrees)) {
        definition.position = ToBox2D(shown_.position);
        definition.angle = shown_.degrees * kDegToRad;
    }
    PhysicsSystem& system = PhysicsSystem::Get();
    handle_ = system.Simulation().CreateBody(&definition);
    system.Add(*this);
    beforeStep_ = written_ = SimulatedPose();
    // Must come before the velocities: the definition makes a static body, and Box2D ignores a
    // velocity set on one.
    Configure();
    SetVelocity(std::exchange(startVelocity_, Vec2(0, 0)));
    SetAngularVelocity(std::exchange(startAngularVelocity_, 0.0f));
}

void Body::OnDisable() {
    if (GetNode().IsActive()) RejoinColliders();
    while (b2Fixture* fixture = handle_->GetFixtureList()) ColliderOf(*fixture).DropFixtures();
    PhysicsSystem& system = PhysicsSystem::Get();
    system.Remove(*this);
    // Box2D destroys a body's fixtures and joints with it. The colliders have therefore dropped
    // their fixtures above, and the rail needs only to be forgotten.
    system.Simulation().DestroyBody(std::exchange(handle_, nullptr));
    rail_ = nullptr;
}

void Body::RejoinColliders() {
    for (const Ref<Collider>& collider : GetNode().GetComponentsInChildren<Collider>()) {
        // A collider below a nested body belongs to that one and is left alone.
        if (collider->GetComponentInParent<Body>().Get() == this) collider->Rejoin();
    }
}

void Body::Configure() {
    if (!handle_) return;
    // With both axes frozen a dynamic body becomes kinematic, so no push can move it, yet it can
    // still be given a spin.
    const bool pushable = type_ == BodyType::Dynamic && !(frozenX_ && frozenY_);
    const b2BodyType type = type_ == BodyType::Static ? b2_staticBody : pushable ? b2_dynamicBody : b2_kinematicBody;
    if (type != handle_->GetType()) {
        handle_->SetType(type);
        // Changing the type throws the contacts away; this has them found again before the next step.
        handle_->SetTransform(handle_->GetPosition(), handle_->GetAngle());
    }
    handle_->SetFixedRotation(frozenRotation_);
    handle_->SetLinearDamping(drag_);
    handle_->SetGravityScale(gravityScale_);
    // Comes after the type and the fixed rotation, since changing either makes Box2D work the mass
    // out from the fixtures.
    ApplyMass();
    LayRail();
}

void Body::ApplyMass() {
    if (!handle_) return;
    // The centre of mass stays at the body's origin wherever the colliders sit. A mass of 2 gets
    // an inertia of 1.
    const b2MassData mass{mass_, b2Vec2(0, 0), mass_ * kInertiaPerMass};
    handle_->SetMassData(&mass);
}

void Body::LayRail() {
    b2World& simulation = *handle_->GetWorld();
    if (rail_) simulation.DestroyJoint(std::exchange(rail_, nullptr));
    if (frozenX_ == frozenY_ || type_ != BodyType::Dynamic) return;
    // A wheel joint without a spring holds a point to a line and leaves the rotation alone.
    b2WheelJointDef rail;
    // The free axis is what remains of (1, 1): with x frozen it is (0, 1), a vertical line through
    // the present position.
    rail.Initialize(&PhysicsSystem::Get().Ground(), handle_, handle_->GetPosition(),
                    ToBox2D(WithoutFrozenAxes({1, 1})));
    rail.collideConnected = true;
    rail_ = simulation.CreateJoint(&rail);
}

void Body::BeforeStep() {
    FollowNode();
    // Taken after following the node, so that Show does not sweep from the place the node was
    // moved away from.
    beforeStep_ = SimulatedPose();
}

void Body::FollowNode() {
    const Node& node = *host_;
    if (node.TransformVersion() == shownVersion_) return;
    // The node lags the simulation by part of a step. A body that its parent carries along keeps that lead, and so
    // does an axis that was not written, or both would lose speed every frame.
    const bool carried = node.LocalPosition() == shownLocalPosition_;
    const Pose last = shown_;
    RememberShown();
    if (shown_ == last || !IsFinite(shown_.position) || !std::isfinite(shown_.degrees)) return;

    Vec2 position = FromBox2D(handle_->GetPosition());
    for (const int axis : {0, 1}) {
        if (shown_.position[axis] == last.position[axis]) continue;
        // The three poses shift together, so the interpolation does not cross the jump. Say the
        // step ran from x 2.0 to 2.4 and the node was shown at 2.1. If its parent carries it to
        // 5.1, the leads of -0.1, 0.3 and 0 give a start of 5.0, a body at 5.4 and a written 5.1.
        // Written by hand, all three become 5.1.
        for (Vec2* kept : {&position, &beforeStep_.position, &written_.position}) {
            const float lead = (*kept)[axis] - last.position[axis];
            (*kept)[axis] = shown_.position[axis] + (carried && std::isfinite(lead) ? lead : 0);
        }
    }
    const bool turned = shown_.degrees != last.degrees;
    handle_->SetTransform(ToBox2D(position), turned ? shown_.degrees * kDegToRad : handle_->GetAngle());
    if (turned) beforeStep_.degrees = written_.degrees = SimulatedPose().degrees;
    // The old rail still runs through the old position and would pull the body back.
    if (rail_) LayRail();
}

void Body::Show(float progress) {
    // Without this, a move made since the last step would be overwritten below.
    FollowNode();
    const Pose after = SimulatedPose();
    const Pose pose{Lerp(beforeStep_.position, after.position, progress),
                    Lerp(beforeStep_.degrees, after.degrees, progress)};
    // A body at rest leaves its node untouched, so nothing that watches the transform has to
    // update.
    if (pose == written_) return;
    Node& node = *host_;
    if (pose.position != written_.position) node.SetPosition(pose.position);
    if (pose.degrees != written_.degrees) node.SetRotation(pose.degrees);
    written_ = pose;
    // Keeps the next FollowNode from taking this write for a move from outside.
    RememberShown();
}

void Body::RememberShown() {
    const Node& node = *host_;
    shown_ = {node.Position(), node.Rotation()};
    shownLocalPosition_ = node.LocalPosition();
    shownVersion_ = node.TransformVersion();
}

Body::Pose Body::SimulatedPose() const { return {FromBox2D(handle_->GetPosition()), handle_->GetAngle() * kRadToDeg}; }

Affine Body::WorldToBody() const {
    // Uses the shown pose, not the simulated one, because the colliders' outlines come from the
    // node. Shown at (3, 1) and unturned, a world point (4, 1) becomes (1, 0).
    if (shown_.degrees == 0) return Affine::Translation(-shown_.position);
    return Affine::From(shown_.position, shown_.degrees, {1, 1}).Inverse();
}

}  // namespace duskrun
