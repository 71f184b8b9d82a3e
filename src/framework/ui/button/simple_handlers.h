#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "framework/ui/button/button_styles.h"

namespace duskrun {

class Graphic;
class RectTransform;
class SpriteRenderer;

/// Glides something about a button to its look for each new state, on unscaled time. A change in mid-glide turns the
/// running glide toward the new look.
class QXButtonTransition : public Component, public IQXButton_Simple {
public:
    void OnSimpleEvent(ButtonAnimationState old, ButtonAnimationState mew, int durationMSec) final;

protected:
    /// Notes where the glide starts and ends.
    virtual void Aim(ButtonAnimationState old, ButtonAnimationState mew) = 0;
    virtual void Show(float progress) = 0;

private:
    Task<> Glide();

    bool transition_ = false;
    float duration_ = 0;
    float timeLeft_ = 0;
};

/// A transition that takes its times from a shared asset.
template <class Asset>
class QXButtonStyledTransition : public QXButtonTransition {
public:
    std::shared_ptr<const Asset> so = std::make_shared<Asset>();

    int GetMiliDuration(ButtonAnimationState ev) const override { return so->GetMiliDuration(ev); }
};

class QXButtonSimpleMove2D : public QXButtonStyledTransition<QXSoButtonMove2D> {
public:
    Ref<RectTransform> posChangeTransform;

private:
    void Aim(ButtonAnimationState old, ButtonAnimationState mew) override;
    void Show(float progress) override;

    Vec2 startPos_{}, endPos_{};
    Ease ease_{};
    float easeOvershoot_ = 0;
};

class QXButtonSimpleScale : public QXButtonStyledTransition<QXSoButtonScale> {
public:
    Ref<Node> scaleChangeTransform;

private:
    void Aim(ButtonAnimationState old, ButtonAnimationState mew) override;
    void Show(float progress) override;

    float startScale_ = 1, endScale_ = 1;
    Ease ease_{};
    float easeOvershoot_ = 0;
};

/// Replaces the colours of its graphics. Those listed after the button's creation are left alone.
class QXButtonSimpleTint : public QXButtonStyledTransition<QXSoButtonTint> {
public:
    std::vector<Ref<Graphic>> graphics;

    void OnSingletonAwake(QXButton&) override;

protected:
    /// Makes a colour of this component one of those that are tinted.
    void Include(Component& holder, Color& color) { tinted_.push_back({holder, &color, color}); }

private:
    struct Tinted {
        Ref<Component> holder;
        Color* color;
        Color startColor;
    };

    void Aim(ButtonAnimationState old, ButtonAnimationState mew) override;
    void Show(float progress) override;

    std::vector<Tinted> tinted_;
    Color endColor_;
};

class QXButtonSimpleTint_SpriteRenderer : public QXButtonSimpleTint {
public:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;

    void OnSingletonAwake(QXButton& button) override;
};

}  // namespace duskrun
