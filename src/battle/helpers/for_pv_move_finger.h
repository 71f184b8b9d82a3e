#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class RectTransform;

/// For recording trailers: shows a pointing finger at the mouse while the button and the A key are held.
class ForPV_MoveFinger : public Component {
public:
    enum class type { followPointer, click1Shot };

    Ref<RectTransform> canvasTrans;
    Ref<Node> trans_finger;
    type pointerType = type::followPointer;
    /// A following finger keeps its first place along a locked axis.
    bool flag_x_Lock = false;
    bool flag_y_Lock = false;
    /// The nod of a click, in degrees and seconds.
    float rotateAngle = 15;
    float duration_anim = 0.25f;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Nod();

    Vec2 InitialPosition{0, 0};
    Sequence nod_;
};

}  // namespace duskrun
