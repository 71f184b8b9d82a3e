/*
 * Looks up the node's rectangle on first use and keeps the reference.
 */
#include "engine/ui/ui_component.h"

namespace duskrun {

RectTransform& UiComponent::Box() {
    if (!box_) box_ = &RectTransform::Of(GetNode());
    return *box_;
}

}  // namespace duskrun
