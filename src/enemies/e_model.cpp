#include "enemies/e_model.h"

#include "battle/creature_model.h"
#include "battle/helpers/animator_fps_controller.h"
#include "data/data_base.h"
#include "enemies/e_controller.h"
#include "enemies/e_move.h"
#include "enemies/enemy_generator.h"
#include "engine/anim/clip_player.h"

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

}  // namespace

void E_ModelConnect::Initialize() { SetFPS(EnemyGenerator::Inst->FPS_setting_low); }

void E_ModelConnect::SetFPS(int set) {
    if (!mFPSCont) return;
    mFPSCont->fps = set;  // the stepper starts from this when the enemy is first shown
    mFPSCont->InitializeThresholdTime();
}

void E_Model::Initialize(const Template& model, E_controller& cont) {
    trans_model->DestroyChildren();
    squashing_.Kill();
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
        const SO_Ani_EnemyDamage& squash = DataBase::Inst->mSO_Ani_EnemyDamage;
        squashing_.Kill();
        squashing_ = Sequence(*this)
                         .Append(SquashTo({squash.scale_x_1, squash.scale_y_1}, squash.time_ToScale_1))
                         .Append(SquashTo({1, 1}, squash.time_ToScale_4_Ini));
    }
    MaterialChage(ColorType::White, FlashSeconds());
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
    squashing_.Kill();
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
