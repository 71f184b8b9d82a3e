/*
 * Keeps an on/off state and shows it through two lists of nodes and the button's own event.
 */
#include "framework/ui/button/toggle.h"

#include "framework/helpers/scene_objects.h"

namespace duskrun {

void QXButtonToggle::initialize(bool def) {
    defaultState = def;
    Show(def);
}

void QXButtonToggle::SetCurrentState(bool flg) {
    // Done first, so that listeners already read the new state.
    Show(flg);
    onStateChange.Raise();
}

void QXButtonToggle::Show(bool state) {
    currentState_ = state;
    EX_SceneObject::SetActiveSelf(activesIf_ON_, state);
    EX_SceneObject::SetActiveSelf(activesIf_OFF_, !state);
    Button().SendEvent_ON_OFF(state);
}

}  // namespace duskrun
