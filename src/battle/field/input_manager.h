#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "framework/singleton.h"

namespace duskrun {

class CanvasGroup;
class CharacterController;
class PointerTrigger;
struct Pointer;

/// The floating joystick. Its base appears under the finger, and the hero walks at full speed the way it is dragged.
class InputManager : public SingletonComponent<InputManager> {
public:
    Ref<PointerTrigger> touchArea;
    /// The base, with the knob as its child.
    Ref<CanvasGroup> CG_stick;
    Ref<Node> trans_stick;

    /// Where the finger went down, and where it is now.
    Vec2 prePosi{0, 0};
    Vec2 movePosi{0, 0};
    /// A unit vector or zero. It stays when the finger lifts.
    Vec2 targetVector{0, 0};
    float moveSpped = 0;
    bool isDraging = false;
    float time_feedin = 0.15f;
    float radius_stickMove = 50;

    void MoveSpeed_Set(float spped) { moveSpped = spped; }

private:
    void OnSingletonAwake() override {}
    void OnStart() override;

    void Press(const Pointer& pointer);
    void Drag(const Pointer& pointer);
    void Release(const Pointer& pointer);
    void Fade(Tween& fade, Tween& opposite, float alpha);

    Ref<CharacterController> _controller2D;
    Tween S_FeedIn, S_FeedOut;
    /// The finger that steers; a second one is ignored.
    std::optional<int> finger_;
};

/// The touch area and the stick, on a canvas below every other one.
InputManager& BuildJoystick(Node& node);

}  // namespace duskrun
