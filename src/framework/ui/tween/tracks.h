#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class CanvasGroup;
class Image;
class RectTransform;

/// One thing that a `QXTween` animates.
class IQXTween {
public:
    virtual ~IQXTween() = default;

    /// The tween for the player's state at this position.
    virtual Tween GetTween(int index) = 0;
};

/// What a track does in one state: `{.duration = 200, .endValue = 1}`.
template <class Value, Value kRest>
struct QXTweenAsset {
    /// Jumps to `startValue` when the tween is built.
    bool overrideStartValue = false;
    /// In milliseconds.
    int duration = 100;
    Value startValue = kRest;
    Value endValue = kRest;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
};

using QXTween_CanvasGroup_SO = QXTweenAsset<float, 0.0f>;
using QXTween_Move2D_SO = QXTweenAsset<Vec2Int, Vec2Int{0, 0}>;
using QXTween_Scale_SO = QXTweenAsset<int, 1>;
using QXTween_Tint_SO = QXTweenAsset<Color, Color::White()>;

/// A track with an asset for each state. When it is disabled, its target goes back to how it was built.
template <class Asset>
class QXTweenTrack : public Component, public IQXTween {
public:
    std::vector<Asset> soArray = std::vector<Asset>(2);

    Tween GetTween(int index) final {
        CaptureOnce();
        const Asset& so = soArray.at(static_cast<size_t>(index));
        return Animate(so, static_cast<float>(so.duration) / 1000);
    }

protected:
    virtual void Capture() = 0;
    virtual void Restore() = 0;
    virtual Tween Animate(const Asset& so, float seconds) = 0;

private:
    void OnCreate() final { CaptureOnce(); }
    void OnDisable() final { Restore(); }

    /// A state may be played on an object that has never been shown, and so before the creation hook.
    void CaptureOnce() {
        if (!std::exchange(captured_, true)) Capture();
    }

    bool captured_ = false;
};

class QXTween_CanvasGroup : public QXTweenTrack<QXTween_CanvasGroup_SO> {
public:
    Ref<CanvasGroup> target;

private:
    void Capture() override;
    void Restore() override;
    Tween Animate(const QXTween_CanvasGroup_SO& so, float seconds) override;

    float alpha_ = 1;
};

class QXTween_Move2D : public QXTweenTrack<QXTween_Move2D_SO> {
public:
    Ref<RectTransform> target;

private:
    void Capture() override;
    void Restore() override;
    Tween Animate(const QXTween_Move2D_SO& so, float seconds) override;

    Vec2 position_{};
};

class QXTween_Scale : public QXTweenTrack<QXTween_Scale_SO> {
public:
    Ref<Node> target;

private:
    void Capture() override { scale_ = target->LocalScale(); }
    void Restore() override;
    Tween Animate(const QXTween_Scale_SO& so, float seconds) override;

    Vec2 scale_{};
};

class QXTween_Tint : public QXTweenTrack<QXTween_Tint_SO> {
public:
    std::vector<Ref<Image>> targets;

private:
    void Capture() override;
    void Restore() override;
    Tween Animate(const QXTween_Tint_SO& so, float seconds) override;

    std::vector<std::pair<Ref<Image>, Color>> colors_;
};

// For the code that builds a scene: each adds a track, aimed at its usual target.

/// These two share their target; the first to be added takes the object itself.
QXTween_Move2D& AddSimpleMove(Node& object);
QXTween_Scale& AddSimpleScale(Node& object);
/// Every image on the object and shown below it.
QXTween_Tint& AddSimpleTint(Node& object);

}  // namespace duskrun
