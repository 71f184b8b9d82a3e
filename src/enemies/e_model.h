#pragma once

#include <optional>

#include "data/effect_tables.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace duskrun {

class AnimatorFPSController;
class ClipPlayer;
class CreatureModel;
class E_controller;
enum class Phase;

/// Sits on an enemy's model, and tells the enemy what flashes, what animates and where bullets leave.
class E_ModelConnect : public Component {
public:
    Ref<CreatureModel> changeSpriteRenderers;
    /// These two may be absent.
    Ref<AnimatorFPSController> mFPSCont;
    Ref<ClipPlayer> animator;
    Ref<Node> trans_bulletPosition;

    void Initialize();
    void SetFPS(int set);
};

/// Holds an enemy's model, which is made anew at each set-up. It turns the model the way the enemy goes, steps its
/// animation, and squashes and flashes it when it is hit. Out of the camera's sight the model is left as it is, and
/// its animation catches up with the time that has passed once it comes near.
class E_Model : public Component {
public:
    using ColorType = SO_Ani_DamageColor::ColorType;

    Ref<Node> trans_model;
    Ref<Node> createModel;
    Ref<E_ModelConnect> mE_ModelConnect;
    Ref<ClipPlayer> mAnimator;
    /// 1 faces left, as models are drawn; -1 faces right.
    int movingVectorCheck = 1;
    /// The sideways part of its direction that makes it turn.
    float threshold_returnModel = 0.15f;

    void Initialize(const Template& model, E_controller& cont);
    /// `view` is what the camera sees; without one, everything is in sight.
    void Animate(float dt, const std::optional<Rect>& view);
    void ReceiveDamage(ColorType type);
    /// Older ways of showing a hit, which show nothing now: `ReceiveDamage` squashes and flashes.
    void CreateDamageTween() {}
    void ReceiveDamage_Flash() {}
    /// Flashes for whole seconds of real time; 0 is one frame.
    Task<> MaterialChage(ColorType type, int duration);
    /// Flashes and throbs, like something about to burst.
    Task<> DoExplosion();
    void EnemyDead() { trans_model->SetActive(false); }
    void SetFPS(int setFPS);
    Ref<Node> Get_BulletPosi() const;
    /// Winds up for a shot, and answers the milliseconds until it leaves: 0 for a model that shows no wind-up.
    int AttackAnim_SetTrig_Bullet();
    void AttackAnim_SetBool_Tackle(bool isON);

private:
    template <class, Phase>
    friend class Ticker;

    void Face(int side);
    bool InSight(const std::optional<Rect>& view) const;
    Tween SquashTo(Vec2 factors, float seconds);
    void ApplyScale();
    /// The squash of a hit is posed from its age with the tweens, in sight or not: the bullet point lies inside the
    /// model, so where a shot leaves depends on it.
    bool WantsTicks() const { return squashedAt_.has_value(); }
    void Tick();
    void StopSquash() { squashedAt_.reset(); }

    Ref<E_controller> mE_controller;
    /// The model's clip stepper, kept here so that a frame need not fetch the model's own components.
    Ref<AnimatorFPSController> stepper_;
    Vec2 initialScale{1, 1};
    /// Kept apart from the facing, so that the enemy can turn in the middle of a squash.
    Vec2 squash_{1, 1};
    /// While a hit's squash plays: the tweens' clock at the hit, and the squash it started from.
    std::optional<double> squashedAt_;
    Vec2 squashedFrom_{1, 1};
    /// Set while the tweens' step poses it.
    bool ticking_ = false;
    /// How far the model may reach from the enemy's node, before that node's scale.
    float reach_ = 0;
    /// Animation time that has passed out of sight.
    float unseenTime_ = 0;
};

}  // namespace duskrun
