#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "framework/ui/button/button_handler.h"

// The assets that style buttons: one entry for each state, shared by all buttons of a kind. Times are milliseconds.

namespace duskrun {

class QXAudio2D_ClipSO;

template <class Entry>
struct PerButtonState {
    /// `First` is shown at once; its time and curve are those of the way from it to `Idle`.
    Entry First, Idle, Hover, Down, Cancel, Click, Disable;

    /// A default entry for the states that have none.
    Entry Of(ButtonAnimationState state) const {
        switch (state) {
            case ButtonAnimationState::First: return First;
            case ButtonAnimationState::Idle: return Idle;
            case ButtonAnimationState::Hover: return Hover;
            case ButtonAnimationState::Down: return Down;
            case ButtonAnimationState::Cancel: return Cancel;
            case ButtonAnimationState::Click: return Click;
            case ButtonAnimationState::Disable: return Disable;
            default: return {};
        }
    }
};

/// The heading of a state's entry, for tools that list an asset.
inline std::string_view SectionLabel(ButtonAnimationState state) {
    return state == ButtonAnimationState::First ? "First → Idle" : NameOf(state);
}

inline constexpr int kDefaultButtonTransition = 100;

template <class Entry>
struct TimedButtonStyle : PerButtonState<Entry>, IQXButton_GetDuration {
    TimedButtonStyle() { this->First.duration = 0; }

    int GetMiliDuration(ButtonAnimationState ev) const override { return this->Of(ev).duration; }
};

/// Its entries' `overshoot` is a factor of the standard one.
template <class Entry>
struct EasedButtonStyle : TimedButtonStyle<Entry> {
    Ease GetEase(ButtonAnimationState old, ButtonAnimationState mew) const { return Between(old, mew).ease; }
    float GetEaseOvershoot(ButtonAnimationState old, ButtonAnimationState mew) const {
        return Between(old, mew).overshoot * kDefaultOvershoot;
    }

private:
    Entry Between(ButtonAnimationState old, ButtonAnimationState mew) const {
        return this->Of(old == ButtonAnimationState::First && mew == ButtonAnimationState::Idle ? old : mew);
    }
};

struct ButtonMoveEntry {
    int duration = kDefaultButtonTransition;
    Vec2Int pos{0, 0};
    Ease ease = Ease::OutQuad;
    float overshoot = 1;
};

struct QXSoButtonMove2D : EasedButtonStyle<ButtonMoveEntry> {
    Vec2 GetPos(ButtonAnimationState state) const { return Of(state).pos; }
};

struct ButtonScaleEntry {
    int duration = kDefaultButtonTransition;
    float scale = 1;
    Ease ease = Ease::Linear;
    float overshoot = 1;
};

struct QXSoButtonScale : EasedButtonStyle<ButtonScaleEntry> {
    QXSoButtonScale() { First.ease = Ease::OutQuad; }

    float GetScale(ButtonAnimationState state) const { return Of(state).scale; }
};

struct ButtonTintEntry {
    int duration = kDefaultButtonTransition;
    Color color;
};

struct QXSoButtonTint : TimedButtonStyle<ButtonTintEntry> {
    Color GetColor(ButtonAnimationState state) const { return Of(state).color; }
};

struct ButtonSoundEntry {
    const QXAudio2D_ClipSO* sound = nullptr;
    int delay = 0;
};

struct QXSoSound : PerButtonState<ButtonSoundEntry> {
    const QXAudio2D_ClipSO* GetSoundSO(ButtonAnimationState state) const { return Of(state).sound; }
    int GetDelayMSec(ButtonAnimationState state) const { return Of(state).delay; }
};

}  // namespace duskrun
