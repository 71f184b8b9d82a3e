/*
 * Reacts to life-cycle calls and clip events by moving, hiding or destroying objects.
 * AutoBackOnDisable writes back in OnDisable what OnEnable saved, so `IsLocal` must keep its value
 * in between. The two free functions leave a listener on the player's `entered` event.
 */
#include "framework/ui/auto/auto_objects.h"

#include "engine/anim/clip_player.h"
#include "framework/helpers/scene_objects.h"

namespace duskrun {

void AutoBackOnDisable::OnEnable() { SavePosition = IsLocal ? GetNode().LocalPosition() : GetNode().Position(); }

void AutoBackOnDisable::OnDisable() {
    if (IsLocal) {
        GetNode().SetLocalPosition(SavePosition);
    } else {
        GetNode().SetPosition(SavePosition);
    }
}

void AutoDestroyObject::OnCreate() {
    if (autoDestroy_sec > 0) CountDown();
}

void AutoDestroyObject::SetAutoDestroySec(float seconds) {
    autoDestroy_sec = seconds;
    CountDown();
}

// Countdowns run independently: asking for 5 seconds while one of 1 second runs still ends at 1.
// `JustInactive` is read after the wait, so it can change until then.
Routine AutoDestroyObject::CountDown() {
    co_await DelaySeconds(autoDestroy_sec);
    if (JustInactive) {
        GetNode().SetActive(false);
    } else {
        GetNode().Destroy();
    }
}

void AutoSync::OnEnable() {
    EX_SceneObject::SetActiveSelf(activeArray, true);
    EX_SceneObject::SetActiveSelf(inactiveArray, false);
}

void AutoSync::OnDisable() {
    EX_SceneObject::SetActiveSelf(activeArrayOnDisable, true);
    EX_SceneObject::SetActiveSelf(inactiveArrayOnDisable, false);
}

void DisableOnEnter(ClipPlayer& animator, std::string clip) {
    // The listener outlives this call, so it takes the name by value.
    animator.entered.Bind([&animator, clip = std::move(clip)](const std::string& entered) {
        if (entered == clip) animator.SetEnabled(false);
    });
}

void InactiveOnEnter(ClipPlayer& animator, std::string clip) {
    animator.entered.Bind([&animator, clip = std::move(clip)](const std::string& entered) {
        if (entered == clip) animator.GetNode().SetActive(false);
    });
}

}  // namespace duskrun
