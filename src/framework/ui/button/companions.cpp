/*
 * Adds components that react to a button on the button's own node and points each at what it
 * changes. Scale and move look for each other first, so whichever is added second takes the target
 * of the first, in either order of calls.
 */
#include "framework/ui/button/companions.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/graphic.h"

namespace duskrun {

QXButtonSimpleTint& AddSimpleTint(QXButton& button) {
    auto& tint = button.GetNode().Add<QXButtonSimpleTint>();
    // The list is gathered at this call; graphics put below the button later are not in it.
    tint.graphics = button.GetNode().GetComponentsInChildren<Graphic>();
    return tint;
}

QXButtonSimpleScale& AddSimpleScale(QXButton& button) {
    const auto move = button.GetComponent<QXButtonSimpleMove2D>();
    auto& scale = button.GetNode().Add<QXButtonSimpleScale>();
    scale.scaleChangeTransform = move ? move->posChangeTransform->GetNode() : button.GetNode();
    return scale;
}

QXButtonSimpleMove2D& AddSimpleMove(QXButton& button) {
    const auto scale = button.GetComponent<QXButtonSimpleScale>();
    const auto scaled = scale ? scale->scaleChangeTransform->GetComponent<RectTransform>() : nullptr;
    auto& move = button.GetNode().Add<QXButtonSimpleMove2D>();
    // Without a scale, or if the scaled node has no `RectTransform`, the button's own is moved.
    move.posChangeTransform = scaled ? *scaled : RectTransform::Of(button.GetNode());
    return move;
}

QXButtonStateAnimation& AddStateAnim(QXButton& button) {
    auto& animation = button.GetNode().Add<QXButtonStateAnimation>();
    animation.StateAnimation = button.GetNode().GetOrAdd<ClipPlayer>();
    return animation;
}

QXButtonDebugText& AddDebugText(QXButton& button) {
    auto& debugText = button.GetNode().Add<QXButtonDebugText>();
    debugText.Parent = button.GetNode();
    return debugText;
}

}  // namespace duskrun
