/*
 * One shared pair of particle systems serves hits anywhere: a call moves their node to the hit,
 * tints the streaks, and emits a small burst with one flash. Both systems work in world space, so
 * particles still alive from an earlier hit stay where they were when the node jumps away. Without
 * an instance a call does nothing.
 */
#include "skills/hit_sparks.h"

#include "battle/damagable.h"
#include "engine/anim/particle_system.h"

namespace duskrun {
namespace {

constexpr int kSparksPerHit = 5;

}  // namespace

void HitSparks::OnSingletonAwake() {
    sparks_ = GetNode().AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/streak"),
        .maxParticles = 200,
        .lifetime = {0.14f, 0.28f},
        .speed = {12, 24},
        .drag = 6,
        .size = {1.1f, 1.8f},
        .sizeOverLife = {{0, 1}, {1, 0.4f}},
        .faceMotion = true,
        .worldSpace = true,
    });
    flash_ = GetNode().AddChild("Flash").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/spark"),
        .maxParticles = 40,
        .lifetime = 0.13f,
        .size = {2.4f, 3.2f},
        .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.3f}},
        .rotation = {0, 90},
        .worldSpace = true,
    });
}

void HitSparks::At(Vec2 position, Color color) {
    if (!Inst) return;
    Inst->GetNode().SetPosition(position);
    Inst->sparks_->settings.color = color;
    Inst->sparks_->Emit(kSparksPerHit);
    Inst->flash_->Emit(1);
}

void HitSparks::On(const IDamagable& target, Color color) {
    // The position comes from the target's node, reached through `Component`, so a target that is
    // not one is skipped silently.
    const auto* component = dynamic_cast<const Component*>(&target);
    if (component && target.Get_RestHP() > 0) At(component->GetNode().Position(), color);
}

}  // namespace duskrun
