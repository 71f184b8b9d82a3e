#pragma once

#include <memory>

#include "engine/anim/particle_settings.h"
#include "engine/render/renderer.h"

namespace duskrun {

class ParticleCloud;
class ParticleGraphic;
enum class Phase;

/// A particle effect, in the world or, below a canvas, in the UI. It costs nothing while it is idle.
/// Playing, stopping and clearing also reach the systems on the active nodes below it. Deactivating clears it.
///
///     node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/spark"), .burst = 12, .speed = {4, 9}});
class ParticleSystem : public Renderer {
public:
    /// May be changed at any time. `additive` and the sorting are taken over at each `Play`.
    ParticleSettings settings;

    explicit ParticleSystem(ParticleSettings initial = {});
    ~ParticleSystem() override;

    /// Starts from the beginning; particles still in the air live on. A loop that is running just goes on.
    /// On an inactive node it plays once that is shown.
    void Play();
    /// Ends the emission and lets the particles live out.
    void Stop();
    /// Ends the emission and removes the particles.
    void Clear();
    /// Adds this many particles to this system alone, now.
    void Emit(int count);

    /// Whether it, or a system below it, is emitting or has particles left.
    bool IsPlaying() const;
    int ParticleCount() const;

    Rect WorldBounds() const override;
    void Draw(DrawList& list, const Affine& worldToPixels) override;

private:
    template <class, Phase>
    friend class Ticker;
    friend class ParticleGraphic;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsTicks() const { return awake_; }
    void Tick();

    void PlayOwn();
    void Wake();
    void Sleep();
    void RunEmission(float seconds);
    /// The space in which the particles live.
    Affine CloudToWorld() const;
    bool InWorldSpace() const { return settings.worldSpace && !graphic_; }

    std::unique_ptr<ParticleCloud> cloud_;
    /// Draws it when it is below a canvas.
    Ref<ParticleGraphic> graphic_;
    /// Within the loop; negative during the delay.
    float time_ = 0;
    /// The part of a particle that the rate has earned so far.
    float owed_ = 0;
    bool emitting_ = false;
    bool awake_ = false;
    bool ticking_ = false;
};

}  // namespace duskrun
