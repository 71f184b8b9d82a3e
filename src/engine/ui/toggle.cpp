/*
 * Stores a toggle's state first, then turns off the others in its group, then raises its event.
 */
#include "engine/ui/toggle.h"

#include <utility>

namespace duskrun {

void Toggle::SetOn(bool on) {
    // Comes before the early return because OnStart passes the current state, which the mark must
    // still show.
    if (checkMark) checkMark->SetActive(on);
    if (std::exchange(on_, on) == on) return;
    if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->GetNode().GetComponentsInChildren<Toggle>(true)) {
            if (other != this) other->SetOn(false);
        }
    }
    valueChanged.Raise(on);
}

void Toggle::OnPointerClick(const Pointer&) { SetOn(!on_ || static_cast<bool>(GetComponentInParent<ToggleGroup>())); }

}  // namespace duskrun
