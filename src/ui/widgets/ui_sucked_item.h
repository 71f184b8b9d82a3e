#pragma once

#include "engine/scene/template.h"

namespace duskrun {

class ClipPlayer;
class RectTransform;

/// An icon that pops out of a reward and flies into the counter that it adds to. It destroys itself afterwards.
class UI_SuckedItem : public Component {
public:
    /// For the caller to place it.
    Ref<RectTransform> rectTransform;
    Ref<Node> spriteObj;
    Ref<ClipPlayer> anim;
    /// How far it scatters before it flies, in screen units.
    float scatter = 150;

    /// From where it is now to this point of the screen.
    void Show(Vec2 targetPos);
    void PlaySimpleAnim();
};

/// A flying icon with this picture, for `Instantiate` under a canvas.
Template SuckedItemTemplate(std::string icon);

}  // namespace duskrun
