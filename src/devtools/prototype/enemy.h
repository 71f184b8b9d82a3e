#pragma once

#include "devtools/prototype/spawning.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace duskrun::prototype {

class IEnemyState;

/// An enemy's hit points and their bar. Written through its operations, 0 <= currentVal <= maxVal holds.
class enemyHealthStat {
public:
    float maxVal = 100;
    float currentVal = 100;
    Ref<Image> content;
    /// The share of the bar that is full, 0 to 1.
    float fillAmount = 1;

    void Initialize() {
        maxValue_ = maxVal;
        currentVal = std::clamp(currentVal, 0.0f, maxVal);
        fillAmount = currentVal / maxVal;
    }
    float CurrentVal() const { return currentVal; }
    void SetCurrentVal(float value) {
        currentVal = std::clamp(value, 0.0f, maxVal);
        fillAmount = currentVal / maxValue_;
    }
    float MaxVal() const { return maxVal; }
    void SetMaxVal(float value) { maxVal = maxValue_ = value; }
    /// What the bar is measured against.
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value) { maxValue_ = value; }
    /// Fills the bar to this value without touching the hit points.
    void SetValue(float value) { fillAmount = value / maxValue_; }
    /// Carries `value` from one range over to the other, in proportion.
    static float map(float value, float inMin, float inMax, float outMin, float outMax) {
        return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
    }
    void HandleBar() const { content->fillAmount = fillAmount; }

private:
    float maxValue_ = 100;
};

/// A guard who idles and patrols, shoots and strikes once he has seen the hero, dies, and drops back in from the sky.
class enemy : public Component {
public:
    float speed = 0;
    float throwRange = 0, meleeRange = 0;
    /// Seconds; 0 draws a whole number from 1 to 9 each time.
    float idleduration = 0, walkingduration = 0;
    prototype::enemyHealthStat enemyHealthStat;
    Template bullet, bloodParticles;
    AudioClip shotSound;

    Ref<Body> rb;
    Ref<Animator> anim;
    Ref<AudioSource> audioSource;
    Ref<duskrun::Renderer> Renderer;
    Ref<Collider> MeleeCollider;
    Ref<Node> leftTurnBackPoint, rightTurnBackPoint, bulletStartPos, healthCanvas;

    /// The hero, while he is seen.
    Ref<Node> Target;
    bool TakingDamage = false;
    bool Attack = false;

    bool IsDead() const { return enemyHealthStat.CurrentVal() <= 0; }
    /// Alive and seen by the camera; otherwise he neither moves nor looks.
    bool IsAwake() const;
    bool InMeleeRange() const { return IsWithin(meleeRange); }
    bool InThrowRange() const { return IsWithin(throwRange); }

    void ChangeState(std::shared_ptr<IEnemyState> newState);
    const IEnemyState& CurrentState() const { return *currentState; }
    void Move();
    Vec2 GetDirection() const { return {facingRight ? 1 : -1, 0}; }
    void LookAtTarget();
    void ChangeDirection();
    void RemoveTarget();
    void StrikeBack();
    void TakeDamage(int damage, bool silentDamageSource, bool blood);

    // His clips call these.
    void Fire();
    void MeleeAttack() { MeleeCollider->SetEnabled(true); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    bool IsWithin(float range) const { return Target && Distance(GetNode().Position(), Target->Position()) <= range; }
    void Face(const Node& other);
    Routine katanaDamageableReactivation(Ref<Collider> katana);
    Routine Death(int deathTime);
    Routine respawn();

    std::shared_ptr<IEnemyState> currentState;
    Vec2 startpos;
    bool facingRight = true;
    bool damageableFromKatana = true;
};

/// Looks along a line for the hero.
class enemysight : public Component {
public:
    Ref<prototype::enemy> enemy;
    Ref<Node> sightStart, sightEnd;
    LayerMask targetLayers = kAllLayers;

    void setPlayerToDetected(Node& target) { enemy->Target = target; }

private:
    void OnFixedUpdate() override;
};

/// Lets a strike hit only once.
class enemyMeleeCollider : public Component {
public:
    std::string_view targetTag;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.GetNode().HasTag(targetTag)) GetComponent<Collider>()->SetEnabled(false);
    }
};

}  // namespace duskrun::prototype
