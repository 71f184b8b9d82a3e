#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/node.h"

class b2Body;
class b2Joint;

namespace duskrun {

enum class BodyType : std::uint8_t {
    /// Moved by its velocity, by forces and by what it bumps into.
    Dynamic,
    /// Moved by its velocity alone.
    Kinematic,
    Static,
};

/// Moves its node in the physics steps, and carries the colliders on and below that node.
///
/// Between steps the node stands at the interpolated pose, so whatever reads it moves smoothly. Writing the node's
/// position or rotation teleports the body. Disabling the body takes it and its colliders out of the simulation;
/// like deactivation, that drops the velocity and keeps every other setting.
class Body : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~Body() override { HearChildContacts(false); }

    /// Reports the contacts of colliders below this node to this node's components as well.
    void HearChildContacts(bool hear);
    bool HearsChildContacts() const { return hearsChildContacts_; }
    /// Whether any body hears its children's contacts: while none does, delivering a contact need not look for one.
    static bool AnyHearsChildContacts() { return hearingChildContacts_ > 0; }

    BodyType Type() const { return type_; }
    void SetType(BodyType type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Stops both moving and turning.
    void Stop();

    /// Pushes during the next step. Under a steady force the speed settles at force / (mass x drag).
    void AddForce(Vec2 force);

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    /// Frozen ways of moving are closed to the simulation; the node can still be placed by hand.
    void FreezeX(bool frozen);
    void FreezeY(bool frozen);
    void FreezeRotation(bool frozen);
    void FreezeAll(bool frozen);

private:
    friend class Collider;
    friend class PhysicsSystem;

    struct Pose {
        Vec2 position{0, 0};
        float degrees = 0;

        bool operator==(const Pose&) const = default;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RejoinColliders();
    /// Hands the settings to Box2D.
    void Configure();
    void ApplyMass();
    /// Ties a body with one frozen axis to a line along the other.
    void LayRail();
    void Freeze(bool& flag, bool frozen);
    Vec2 WithoutFrozenAxes(Vec2 vector) const { return {frozenX_ ? 0 : vector.x, frozenY_ ? 0 : vector.y}; }

    void BeforeStep();
    /// Takes over whatever has moved the node since it was last shown.
    void FollowNode();
    /// Puts the node this far along the last step, from 0 to 1.
    void Show(float progress);
    void RememberShown();
    Pose SimulatedPose() const;
    /// From the world into the frame of the body, which is never scaled.
    Affine WorldToBody() const;

    static inline int hearingChildContacts_ = 0;

    BodyType type_;
    bool hearsChildContacts_ = false;
    bool frozenX_ = false;
    bool frozenY_ = false;
    bool frozenRotation_ = false;
    float mass_ = 1;
    float drag_ = 0;
    float gravityScale_ = 1;
    /// Set while the body was not simulated; it starts with these.
    Vec2 startVelocity_{0, 0};
    float startAngularVelocity_ = 0;

    /// Its node, held plainly while it is simulated: the passes over the crowd read it without a reference's check.
    Node* host_ = nullptr;
    b2Body* handle_ = nullptr;
    b2Joint* rail_ = nullptr;
    std::size_t slot_ = 0;
    Pose beforeStep_;
    /// What was last written to the node, and what the node then said.
    Pose written_;
    Pose shown_;
    Vec2 shownLocalPosition_{0, 0};
    std::uint64_t shownVersion_ = 0;
};

}  // namespace duskrun
