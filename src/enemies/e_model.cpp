#include "enemies/e_model.h"

#include "battle/creature_model.h"
#include "battle/helpers/animator_fps_controller.h"
#include "data/data_base.h"
#include "enemies/e_controller.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/ticker.h"

namespace duskrun {
namespace {

constexpr int kThrobs = 3;
constexpr float kThrobSeconds = 0.075f;
constexpr Vec2 kSwollen{1.25f, 1.25f};
constexpr Vec2 kShrunken{0.85f, 0.85f};
/// Parts, swinging wings and the shadow stay within this many body radii of the model. The margin beyond also covers
/// what the enemy and the camera move in a frame, so that the model is posed before it comes into view.
constexpr float kReachPerRadius = 3;
constexpr float kReachBeyondBody = 1;

int FlashSeconds() { return static_cast<int>(DataBase::Inst->mSO_Ani_DamageColor.duration_colorChange); }

/// The slack with which a tween finds its end: the squash below meets its steps just as its tweens did.
constexpr double kRoundingSlack = 1e-6;

/// One step of a hit's squash, `time` into it: eased from the float share of its time, and exactly on `to` at its end.
/// A sequence ends a step within `slack` of its end, and the step itself within its own slack.
Vec2 SquashStep(Vec2 from, Vec2 to, float seconds, double time, double slack) {
    const double length = seconds;
    const double sought = time + slack >= length ? length : std::max(time, 0.0);
    const double position = sought + kRoundingSlack * (1 + sought) >= length ? length : sought;
    const float progress = seconds > 0 ? Evaluate(Ease::OutQuad, static_cast<float>(position / length)) : 1;
    return Interpolate(from, to, progress);
}

/// How long a hit's squash lasts, as a sequence of its two steps adds their lengths up.
double SquashSeconds(const SO_Ani_EnemyDamage& squash) {
    const float down = std::max(squash.time_ToScale_1, 0.0f);
    return std::max(down, static_cast<float>(double{down} + std::max(squash.time_ToScale_4_Ini, 0.0f)));
}

bool SquashEnded(double age, const SO_Ani_EnemyDamage& squash) {
    return age + kRoundingSlack * (1 + age) >= SquashSeconds(squash);
}

/// The squash `age` seconds after a hit that found the model at `from`: to the squashed factors, then back. These are
/// worked out as the two tweens that played them worked them out, to the bit, since the pose is part of play: the
/// bullet point lies inside the model.
Vec2 SquashAt(Vec2 from, double age, const SO_Ani_EnemyDamage& squash) {
    const float down = std::max(squash.time_ToScale_1, 0.0f);
    const double position = SquashEnded(age, squash) ? SquashSeconds(squash) : age;
    const double slack = kRoundingSlack * (1 + position);
    const Vec2 squashed{squash.scale_x_1, squash.scale_y_1};
    if (position + slack < down) return SquashStep(from, squashed, down, position, slack);
    return SquashStep(squashed, {1, 1}, std::max(squash.time_ToScale_4_Ini, 0.0f), position - down, slack);
}

}  // namespace

void E_ModelConnect::Initialize() { SetFPS(EnemyGenerator::Inst->FPS_setting_low); }

void E_ModelConnect::SetFPS(int set) {
    if (!mFPSCont) return;
    mFPSCont->fps = set;  // the stepper starts from this when the enemy is first shown
    mFPSCont->InitializeThresholdTime();
}

void E_Model::Initialize(const Template& model, E_controller& cont) {
    trans_model->DestroyChildren();
    StopSquash();
    squash_ = {1, 1};
    movingVectorCheck = 1;
    unseenTime_ = 0;
    mE_controller = cont;
    createModel = Instantiate(model, trans_model.Get());
    initialScale = createModel->LocalScale();
    mE_ModelConnect = createModel->GetComponent<E_ModelConnect>();
    trans_model->SetActive(true);
    mAnimator = mE_ModelConnect ? mE_ModelConnect->animator : nullptr;
    stepper_ = mE_ModelConnect ? mE_ModelConnect->mFPSCont : nullptr;
    if (mE_ModelConnect) mE_ModelConnect->Initialize();
    const Ref<CreatureModel> design = mE_ModelConnect ? mE_ModelConnect->changeSpriteRenderers : nullptr;
    const float radius = design ? design->radius + Length(design->offset) : 0;
    reach_ = kReachPerRadius * radius * std::max(std::abs(initialScale.x), std::abs(initialScale.y)) + kReachBeyondBody;
}

void E_Model::Animate(float dt, const std::optional<Rect>& view) {
    if (!mE_controller || mE_controller->Type() == EnemyData::EnemyType::Wall) return;
    const E_Move& move = *mE_controller->mE_Move;
    if (move.currentMoveState == E_Move::MoveState::DamageBack) return;
    // The facing also moves the point that bullets leave from, so it is kept up out of sight too.
    if (move.moveVector.x < -threshold_returnModel) Face(1);
    if (move.moveVector.x > threshold_returnModel) Face(-1);
    // Most of a crowd is off screen, and stepping its clips is most of what its models cost. Sight is asked first, so
    // that an enemy out of it reads neither its health nor its model: the time kept is only ever spent by a living
    // enemy with a stepper, and the next set-up starts it afresh.
    if (!InSight(view)) {
        unseenTime_ += dt;
        return;
    }
    if (!stepper_ || !mE_controller->Get_isAlive()) return;
    stepper_->Advance(dt + std::exchange(unseenTime_, 0.0f));
}

bool E_Model::InSight(const std::optional<Rect>& view) const {
    if (!view) return true;
    // The enemy's own node, which its body keeps up to date, rather than the model's, which only drawing needs.
    const Affine& world = GetNode().LocalToWorld();
    const float reach = reach_ * std::sqrt(std::max(SqrLength(world.x), SqrLength(world.y)));
    return view->Overlaps(Rect::FromCenter(world.origin, Vec2(2 * reach)));
}

void E_Model::Face(int side) {
    if (std::exchange(movingVectorCheck, side) != side) ApplyScale();
}

void E_Model::ApplyScale() { createModel->SetLocalScale(initialScale * squash_ * Vec2(movingVectorCheck, 1)); }

Tween E_Model::SquashTo(Vec2 factors, float seconds) {
    const auto apply = [this](Vec2 value) {
        squash_ = value;
        ApplyScale();
    };
    return TweenTo<Vec2>(*this, [this] { return squash_; }, apply, factors, seconds);
}

void E_Model::ReceiveDamage(ColorType /*type*/) {
    if (createModel) {
        // A crowd takes a dozen hits a frame, so the squash is no tween of its own. It starts from where the last one
        // left the model, with the tweens' next step, as a tween made now would.
        squashedAt_ = TweenClock();
        squashedFrom_ = squash_;
        Ticker<E_Model, Phase::Tweens>::Wake(*this);
    }
    MaterialChage(ColorType::White, FlashSeconds());
}

void E_Model::Tick() {
    if (!createModel) return StopSquash();
    const double age = Time::Elapsed() - *squashedAt_;
    if (age <= 0) return;  // hit during this step of the tweens, or while time stands still
    const SO_Ani_EnemyDamage& squash = DataBase::Inst->mSO_Ani_EnemyDamage;
    squash_ = SquashAt(squashedFrom_, age, squash);
    ApplyScale();
    if (SquashEnded(age, squash)) StopSquash();
}

Task<> E_Model::MaterialChage(ColorType type, int duration) {
    if (!mE_ModelConnect) co_return;
    const SO_Ani_DamageColor& materials = DataBase::Inst->mSO_Ani_DamageColor;
    const Ref<CreatureModel> parts = mE_ModelConnect->changeSpriteRenderers;
    if (const Color* color = materials.Get_DamageMaterial(type)) parts->Flash(*color);
    co_await DelaySecondsUnscaled(duration);
    if (parts) parts->Flash(materials.M_Normal);
}

Task<> E_Model::DoExplosion() {
    StopSquash();
    MaterialChage(ColorType::Yellow, FlashSeconds());
    Sequence throbbing(*this);
    for (int throb = 0; throb < kThrobs; ++throb) {
        throbbing.Append(SquashTo(kSwollen, kThrobSeconds)).Append(SquashTo(kShrunken, kThrobSeconds));
    }
    co_await throbbing;
}

void E_Model::SetFPS(int setFPS) {
    if (mE_ModelConnect) mE_ModelConnect->SetFPS(setFPS);
}

Ref<Node> E_Model::Get_BulletPosi() const { return mE_ModelConnect ? mE_ModelConnect->trans_bulletPosition : nullptr; }

int E_Model::AttackAnim_SetTrig_Bullet() {
    // Also while the model is hidden: a dead enemy's trap waits out the wind-up that it would have shown.
    if (!mAnimator) return 0;
    mAnimator->SetTrigger(CreatureModel::kShotClip);
    mAnimator->Advance(0);
    return static_cast<int>(CreatureModel::kShotMoment * mAnimator->CurrentLength() * 1000);
}

void E_Model::AttackAnim_SetBool_Tackle(bool isON) {
    if (mAnimator) mAnimator->SetFlag(CreatureModel::kDashClip, isON);
}

}  // namespace duskrun
