/*
 * Turns one finger's press, drag and release into the hero's movement and moves and fades the
 * stick to match. A press claims the finger and sets the origin, drags steer from that origin, and
 * the release stops the hero and frees the claim.
 */
#include "battle/field/input_manager.h"

#include "battle/hero/player_manager.h"
#include "battle/hero/player_move.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"

namespace duskrun {

void InputManager::OnStart() {
    _controller2D = Player_Manager::Inst->mMoveController2D;
    touchArea->pressed.Add(this, &InputManager::Press);
    touchArea->dragged.Add(this, &InputManager::Drag);
    touchArea->released.Add(this, &InputManager::Release);
}

void InputManager::Press(const Pointer& pointer) {
    // With no finger held, the id is compared with itself and the press is accepted.
    if (finger_.value_or(pointer.id) != pointer.id) return;
    finger_ = pointer.id;
    prePosi = pointer.position;
    CG_stick->GetNode().SetPosition(prePosi);
    trans_stick->SetLocalPosition({0, 0});
    Fade(S_FeedIn, S_FeedOut, 1);
}

void InputManager::Drag(const Pointer& pointer) {
    // An empty `finger_` equals no id, so drags without an accepted press are dropped.
    if (finger_ != pointer.id) return;
    isDraging = true;
    movePosi = pointer.position;
    // Only the direction counts: dragging by (30, 40) gives (0.6, 0.8), and the knob sits at (30,
    // 40) for a radius of 50 however far the finger goes.
    targetVector = Normalized(movePosi - prePosi);
    trans_stick->SetLocalPosition(targetVector * radius_stickMove);
    _controller2D->SetMovement(targetVector * moveSpped);
    Player_Manager::Inst->mPlayer_Move->MoveVector_Mod(targetVector.x, targetVector.y);
}

void InputManager::Release(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    finger_.reset();
    prePosi = movePosi = {0, 0};
    _controller2D->SetMovement({0, 0});
    isDraging = false;
    Fade(S_FeedOut, S_FeedIn, 0);
}

void InputManager::Fade(Tween& fade, Tween& opposite, float alpha) {
    // Both tweens write the same alpha, so the other must stop first.
    opposite.Pause();
    // Built on first use and kept after it ends, so that later calls only restart it.
    if (!fade.IsActive()) {
        fade = TweenValue(*this, 1 - alpha, alpha, time_feedin, [this](float value) {
                   CG_stick->alpha = value;
               }).KeepAfterCompletion();
    }
    fade.Restart();
}

}  // namespace duskrun
