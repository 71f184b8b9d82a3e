/*
 * Switches a widget between named looks, each with one set of changes for activation and another
 * for deactivation. AutoUIStatus undoes the current look through its deactivation lists before it
 * applies the next, and remembers the index in `currentStatus_`. Nothing is restored
 * automatically: what a look changes stays changed unless a list sets it back.
 */
#include "framework/ui/auto/ui_status.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/image.h"
#include "framework/helpers/collections.h"
#include "framework/helpers/scene_objects.h"

namespace duskrun {
namespace {

// Hiding follows showing, so a node in both lists ends up hidden. Animations start last, once
// their objects have been switched on.
void Apply(std::span<const Ref<Node>> shown, std::span<const Ref<Node>> hidden,
           std::span<const UIStatus::ColorChange> colors, std::span<const UIStatus::SpriteChange> sprites,
           std::span<const UIStatus::AnimationChange> animations) {
    EX_SceneObject::SetActiveSelf(shown, true);
    EX_SceneObject::SetActiveSelf(hidden, false);
    for (const auto& change : colors) change.graphic->color = change.color.color;
    for (const auto& change : sprites) change.image->sprite = change.sprite;
    for (const auto& change : animations) change.Play();
}

}  // namespace

void UIStatus::AnimationChange::Play() const { animator->Play(state); }

void UIStatus::Activate() const {
    Apply(showOnActivate, hideOnActivate, colorChangeOnActivate, spriteChangeOnActivate, animationChangeOnActivate);
}

void UIStatus::Deactivate() const {
    Apply(showOnDeactivate, hideOnDeactivate, colorChangeOnDeactivate, spriteChangeOnDeactivate,
          animationChangeOnDeactivate);
}

void AutoUIStatus::OnStart() {
    // Replaces a status that was activated before the start.
    if (activateOnAwake) ActivateStatus(0);
}

void AutoUIStatus::ActivateStatus(int id) {
    // Looked up first, so that a bad index throws before the current look is touched.
    const UIStatus& status = statusList.at(static_cast<size_t>(id));
    DeactivateCurrent();
    status.Activate();
    currentStatus_ = id;
}

void AutoUIStatus::ActivateStatus(std::string_view name) {
    // A negative index stands for an unknown name.
    if (const int id = IndexOf(name); id >= 0) ActivateStatus(id);
}

void AutoUIStatus::DeActivateStatus(int id) {
    const UIStatus& status = statusList.at(static_cast<size_t>(id));
    DeactivateCurrent();
    // If `id` is the current status, its deactivation lists are applied twice, and once more by
    // the next activation.
    status.Deactivate();
}

void AutoUIStatus::DeActivateStatus(std::string_view name) {
    if (const int id = IndexOf(name); id >= 0) DeActivateStatus(id);
}

int AutoUIStatus::IndexOf(std::string_view name) const {
    return EX_List::FindIndex(statusList, [name](const UIStatus& status) { return status.StatusName == name; });
}

void AutoUIStatus::DeactivateCurrent() const {
    // Throws if the list has been shortened below the current index.
    if (currentStatus_ != -1) statusList.at(static_cast<size_t>(currentStatus_)).Deactivate();
}

}  // namespace duskrun
