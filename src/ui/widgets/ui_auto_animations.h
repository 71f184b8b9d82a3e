#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class CanvasGroup;

/// Scales its object in every time it is shown, also while time stands still.
class UI_Anim_AutoScaleIn : public Component {
public:
    bool isAnimation = true;
    float scale_Initial = 0;
    float scale_end = 1;
    float duration_anim = 0.3f;
    bool isSetEase = true;
    Ease EaseType = Ease::OutBack;

private:
    void OnEnable() override;
};

/// Lets a label pop up, drift and fade every time it is shown.
class UI_Anim_AutoScaleInAndMove : public Component {
public:
    Ref<CanvasGroup> CG;
    bool isAnimation = true;
    /// Hides the object at the end.
    bool isNotActivate = false;
    float scale_Initial = 0;
    float scale_end = 1;
    /// Also the time of each fade.
    float duration_scalechange = 0.2f;
    Vec2 initialPosition{0, 0};
    Vec2 moveValue{0, 0};
    float duration_total = 1;
    Ease EaseType_scale = Ease::OutBack;
    Ease EaseType_move = Ease::OutQuad;

private:
    void OnEnable() override;

    Tween anim;
};

/// Anchors the chosen sides of its rectangle to the screen's safe area, once.
class UI_SafeAreaSetting : public Component {
public:
    bool left = true, right = true, top = true, bottom = true;

private:
    void OnStart() override;
};

}  // namespace duskrun
