#pragma once

#include "framework/ui/button/radio.h"
#include "framework/ui/button/reactions.h"
#include "framework/ui/button/scroll_forwarding.h"
#include "framework/ui/button/simple_handlers.h"
#include "framework/ui/button/toggle.h"

// For the code that builds a scene: each adds a component beside the button, aimed at its usual target.

namespace duskrun {

/// Tints every graphic on the button and below it.
QXButtonSimpleTint& AddSimpleTint(QXButton& button);
/// These two share their target; the first to be added takes the button itself.
QXButtonSimpleScale& AddSimpleScale(QXButton& button);
QXButtonSimpleMove2D& AddSimpleMove(QXButton& button);
QXButtonStateAnimation& AddStateAnim(QXButton& button);
QXButtonDebugText& AddDebugText(QXButton& button);

inline QXButtonEvents& AddEvents(QXButton& button) { return button.GetNode().Add<QXButtonEvents>(); }
inline QXButton_ScrollView& AddScrollView(QXButton& button) { return button.GetNode().Add<QXButton_ScrollView>(); }
inline QXButtonRadio& AddRadio(QXButton& button) { return button.GetNode().Add<QXButtonRadio>(); }
inline QXButtonToggle& AddToggle(QXButton& button) { return button.GetNode().Add<QXButtonToggle>(); }

}  // namespace duskrun
