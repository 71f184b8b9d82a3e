/*
 * Places the finger picture at the mouse while both inputs are held, and either hides it on
 * release or lets a nod animation hide it, depending on the pointer type.
 */
#include "battle/helpers/for_pv_move_finger.h"

#include "engine/platform/input.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"

namespace duskrun {

void ForPV_MoveFinger::OnStart() {
    InitialPosition = trans_finger->LocalPosition();
    trans_finger->SetActive(false);
}

void ForPV_MoveFinger::OnUpdate() {
    const bool follows = pointerType == type::followPointer;
    // Has to come before the return below, which is taken in the very frame of the release.
    if (follows && Input::WasReleased(Key::MouseLeft)) trans_finger->SetActive(false);
    if (!Input::IsHeld(Key::MouseLeft) || !Input::IsHeld(Key::A)) return;

    Vec2 place = canvasTrans->ScreenToLocal(Input::MousePosition());
    if (follows && flag_x_Lock) place.x = InitialPosition.x;
    if (follows && flag_y_Lock) place.y = InitialPosition.y;
    trans_finger->SetActive(true);
    trans_finger->SetLocalPosition(place);
    if (!follows) Nod();
}

void ForPV_MoveFinger::Nod() {
    // Runs in every held frame, so the nod restarts until the keys are let go. A killed nod may
    // leave the finger tilted, hence the reset to 0.
    nod_.Kill();
    trans_finger->SetLocalRotation(0);
    nod_ = Sequence(*this)
               .Append(TweenRotateBy(*trans_finger, rotateAngle, duration_anim / 2))
               .Append(TweenRotateBy(*trans_finger, -rotateAngle, duration_anim / 2))
               .AppendCallback([this] { trans_finger->SetActive(false); });
    nod_.Unscaled();
}

}  // namespace duskrun
