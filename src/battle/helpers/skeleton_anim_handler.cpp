/*
 * Turns a state into a clip name and plays it unless it is already running.
 */
#include "battle/helpers/skeleton_anim_handler.h"

#include <array>

#include "engine/anim/clip_player.h"

namespace duskrun {

void SkeletonAnimHandler::OnCreate() { skeleton = GetComponent<ClipPlayer>(); }

void SkeletonAnimHandler::SetAnimation(AnimState animState) {
    // The order must match AnimState, whose value is the index; at() throws for a value beyond it.
    constexpr std::array<std::string_view, 3> kClips = {"Idle", "Move", "Attack"};
    const std::string_view clip = kClips.at(static_cast<size_t>(animState));
    if (!skeleton->IsPlaying(clip)) skeleton->Play(clip);
}

}  // namespace duskrun
