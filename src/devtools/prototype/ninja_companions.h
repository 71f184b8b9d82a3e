/*
 * Helps the hero from child objects: one trigger tells him when he touches or leaves the ground,
 * and another component leaves fading copies of his sprite behind him. Both find the hero through
 * their parents, so they must sit below his node.
 */
#pragma once

#include "devtools/prototype/ninja.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun::prototype {

/// The trigger under the hero's feet.
class ninjaGroundCheck : public Component {
public:
    TagList groundTags;

private:
    void OnCreate() override { hero_ = GetComponentInParent<ninja>(); }
    void OnTriggerStay(Collider& other) override { Report(other, true); }
    void OnTriggerExit(Collider& other) override { Report(other, false); }

    void Report(const Collider& other, bool touching) {
        // The exchange stores the new state before `IsGrounded` reads it, and calls it only on a
        // change. Repeated stay reports therefore land him once.
        if (HasAnyTag(other, groundTags) && std::exchange(hero_->OnGround, touching) != touching) hero_->IsGrounded();
    }

    Ref<ninja> hero_;
};

/// Leaves afterimages of the hero while its object is active.
class ninjaGhost : public Component {
public:
    float ghostDelay = 0;
    Template NinjaGhost;
    /// Both are taken from the parent object when they are not set.
    Ref<Node> ninjaTr;
    Ref<SpriteRenderer> ninjaSpriteR;

private:
    static constexpr float kGhostSeconds = 1.5f;

    void OnCreate() override {
        ghostDelaySeconds = ghostDelay;
        if (!ninjaTr) ninjaTr = GetNode().Parent();
        // This looks below `ninjaTr`, so that has to be filled in first.
        if (!ninjaSpriteR) ninjaSpriteR = ninjaTr->GetComponentInChildren<SpriteRenderer>();
    }

    void OnFixedUpdate() override {
        if (ghostDelaySeconds > 0) {
            ghostDelaySeconds -= Time::Delta();
            return;
        }
        Node& ghost = SpawnTurned(NinjaGhost, ninjaTr->Position(), GetNode().Rotation());
        // The copied scale carries the sign of his facing, so the ghost is mirrored as he is.
        ghost.SetLocalScale(ninjaTr->LocalScale());
        ghost.GetComponentInChildren<SpriteRenderer>()->sprite = ninjaSpriteR->sprite;
        ghostDelaySeconds = ghostDelay;
        ghost.DestroyAfter(kGhostSeconds);
    }

    float ghostDelaySeconds = 0;
};

}  // namespace duskrun::prototype
