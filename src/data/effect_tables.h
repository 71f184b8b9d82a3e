#pragma once

#include "engine/core/color.h"
#include "engine/tween/ease.h"

// How hits and pickups look. Times are seconds.

namespace duskrun {

/// The flash of something that is hit. A material is the colour it flashes in; its alpha is the flash's strength.
struct SO_Ani_DamageColor {
    enum class ColorType { Normal, White, Red, Blue, Yellow, Green, Purple, Orange };

    Color M_Normal;
    Color M_White;
    Color M_Red;
    Color M_Blue;
    Color M_Yellow;
    Color M_Green;
    Color M_Purple;
    Color M_Orange;
    float duration_colorChange = 0;

    /// Null for a value that is no `ColorType`.
    const Color* Get_DamageMaterial(ColorType type) const;
};

/// A damage number fades in, rises and fades out.
struct SO_Ani_DamageUI {
    float time_feedIn = 0.2f;
    float time_idlingDuration = 0.3f;
    float length_moveY = 1;
    float time_feedOut = 0.2f;
};

/// The squash of an enemy that is hit, as factors of its own scale. A hit plays the first step and the return.
struct SO_Ani_EnemyDamage {
    float scale_y_1 = 1.15f;
    float scale_x_1 = 0.85f;
    float time_ToScale_1 = 0.3f;
    float scale_y_2 = 0.9f;
    float scale_x_2 = 1.1f;
    float time_ToScale_2 = 0.35f;
    float scale_y_3 = 1.075f;
    float scale_x_3 = 0.925f;
    float time_ToScale_3 = 0.25f;
    float time_ToScale_4_Ini = 0.15f;
};

/// A picked-up item swings away from the hero, pauses, and flies to him.
struct SO_Ani_ItemGet {
    float moveRadius = 2.5f;
    Ease ease_goOut = Ease::OutQuad;
    float time_moveToRadiusPoint = 0.5f;
    Ease ease_goIn = Ease::OutQuad;
    float time_toPlayer = 0.5f;
    float value_distanceClac = 0;  ///< The distance to the hero that makes one second of pause.
    float maxWaitTime = 0;
};

}  // namespace duskrun
