/*
 * Drives a particle cloud through a cycle of waking, ticking and sleeping. `Play` marks the system
 * as emitting and wakes it, which creates the cloud, hooks up drawing and joins the ticker; each
 * tick then ages the particles, emits new ones, and goes back to sleep when neither emission nor
 * particles remain. Drawing goes either through the renderer list or, below a canvas, through a
 * graphic on a child node.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_cloud.h"
#include "engine/anim/ticker.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace duskrun {
namespace {

// Keeps the period above 0; with a `duration` of 0, the loop in `RunEmission` would never get past
// it.
constexpr float kShortestLoop = 0.01f;

/// When a system that does not loop has emitted all it will.
float EmissionEnd(const ParticleSettings& settings) {
    float end = settings.rate > 0 ? settings.duration : 0;
    for (const ParticleBurst& burst : settings.laterBursts) end = std::max(end, burst.time);
    return end;
}

/// The particles of the bursts from `from` up to, but without, `to`.
int BurstsBetween(const ParticleSettings& settings, float from, float to) {
    // The end is left out so that adjoining steps never count a burst twice: one at 0.1 belongs to
    // the step from 0.1, not to the one up to it. The opening burst goes off in the step that
    // leaves 0, also when that step began within the delay.
    int count = from <= 0 && 0 < to ? settings.burst : 0;
    for (const ParticleBurst& burst : settings.laterBursts) {
        if (from <= burst.time && burst.time < to) count += burst.count;
    }
    return count;
}

}  // namespace

/// Draws the particles of its parent node as a part of a canvas.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(ParticleSystem& system) : system_(system) {
        blocksPointer = false;
        answersForControl = false;
    }

    void Draw(DrawList& list, float opacity) override {
        if (!system_ || system_->ParticleCount() == 0) return;
        const Affine own = list.Transform();
        // The particles are in the parent's space, so the offset of this graphic's own node is
        // taken back out.
        list.SetTransform(own * Affine::Translation(-GetNode().LocalPosition()));
        list.SetBlend(system_->additive ? Blend::Additive : Blend::Alpha);
        system_->cloud_->Draw(system_->settings, list, opacity);
        list.SetBlend(Blend::Alpha);
        list.SetTransform(own);
    }

private:
    Ref<ParticleSystem> system_;
};

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) { ignoreGroup = true; }

// Defined here because `ParticleCloud` is incomplete in the header, and `unique_ptr` needs the
// whole type to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play() {
    // Only this system notes the request; `OnEnable` finds `emitting_` set and calls `Play` again,
    // which then reaches those below.
    if (!GetNode().IsActive()) return PlayOwn();
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->PlayOwn();
}

void ParticleSystem::Stop() {
    // Particles still in the air keep the system ticking; `Tick` puts it to sleep after the last
    // one.
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>(true)) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>(true)) system->Sleep();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    // Must come first: it creates the cloud, and the graphic that `InWorldSpace` looks at.
    Wake();
    cloud_->Spawn(settings, InWorldSpace() ? GetNode().LocalToWorld() : Affine{}, count);
}

bool ParticleSystem::IsPlaying() const {
    const auto isBusy = [](const Ref<ParticleSystem>& system) {
        return system->emitting_ || system->ParticleCount() > 0;
    };
    return std::ranges::any_of(GetNode().GetComponentsInChildren<ParticleSystem>(), isBusy);
}

int ParticleSystem::ParticleCount() const { return cloud_ ? cloud_->Count() : 0; }

Rect ParticleSystem::WorldBounds() const { return cloud_ ? CloudToWorld().Bounds(cloud_->Bounds(settings)) : Rect{}; }

void ParticleSystem::Draw(DrawList& list, const Affine& worldToPixels) {
    if (!cloud_) return;
    list.SetTransform(worldToPixels * CloudToWorld());
    cloud_->Draw(settings, list, 1);
}

void ParticleSystem::OnEnable() {
    if (emitting_ || settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() { Sleep(); }

void ParticleSystem::PlayOwn() {
    // A running loop keeps its time and its owed fraction. Anything else goes back to before the
    // delay.
    if (!(emitting_ && settings.loop)) {
        time_ = -settings.delay;
        owed_ = 0;
        emitting_ = true;
    }
    if (IsActiveAndEnabled()) Wake();
}

void ParticleSystem::Wake() {
    additive = settings.additive;
    sortingLayer = settings.sortingLayer;
    sortingOrder = settings.sortingOrder;
    // The settings above are copied before this return, so that playing an awake system still
    // picks up changes.
    if (std::exchange(awake_, true)) return;
    if (!cloud_) cloud_ = std::make_unique<ParticleCloud>();
    if (!graphic_ && GetComponentInParent<Canvas>()) {
        graphic_ = AddBox(GetNode(), "Particles").Add<ParticleGraphic>(*this);
    }
    // It is on the list of renderers only while it is awake.
    if (!graphic_) Renderer::OnEnable();
    Ticker<ParticleSystem, Phase::AfterLateUpdate>::Wake(*this);
}

void ParticleSystem::Sleep() {
    emitting_ = false;
    awake_ = false;
    // The cloud itself is kept for the next `Wake`.
    if (cloud_) cloud_->Clear();
    Renderer::OnDisable();
}

void ParticleSystem::Tick() {
    const float seconds = settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Advancing before emitting leaves new particles at age 0, at their birthplace, for this
    // frame's drawing.
    cloud_->Advance(settings, seconds);
    if (emitting_) RunEmission(seconds);
    if (emitting_ || cloud_->Count() > 0) return;

    // Systems below are still busy. Staying awake makes the next tick ask again.
    if (settings.whenDone != ParticleEnd::Stay && IsPlaying()) return;
    Sleep();
    if (settings.whenDone == ParticleEnd::Deactivate) GetNode().SetActive(false);
    if (settings.whenDone == ParticleEnd::Destroy) GetNode().Destroy();
}

void ParticleSystem::RunEmission(float seconds) {
    const float period = std::max(settings.duration, kShortestLoop);
    float from = time_;
    float to = time_ + seconds;
    int count = 0;
    const auto emitUpTo = [&](float end) {
        count += BurstsBetween(settings, from, end);
        // Clamping earns nothing during the delay or after the duration: a step from -0.1 to 0.1
        // at a rate of 20 earns 2.
        owed_ += settings.rate * (std::clamp(end, 0.0f, period) - std::clamp(from, 0.0f, period));
    };
    // A step may cross the end of a loop, even several times. With a period of 1, going from 0.9
    // to 1.2 emits for 0.9 to 1, then for 0 to 0.2.
    for (; settings.loop && to >= period; to -= period) {
        emitUpTo(period);
        from = 0;
    }
    emitUpTo(to);
    time_ = to;
    // Equality goes on, since a burst exactly at `to` is left for the next step.
    emitting_ = settings.loop || to <= EmissionEnd(settings);

    // At 0.32 a step, the fourth step reaches 1.28: one particle is born and 0.28 is carried over.
    const float earned = std::floor(owed_);
    owed_ -= earned;
    count += static_cast<int>(earned);
    if (count > 0) Emit(count);
}

Affine ParticleSystem::CloudToWorld() const { return InWorldSpace() ? Affine{} : GetNode().LocalToWorld(); }

}  // namespace duskrun
