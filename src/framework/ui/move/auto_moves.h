#pragma once

#include <optional>

#include "framework/ui/move/timed_move.h"

namespace duskrun {

namespace QXAutoMoves {

/// Another node's position, or the entered one.
enum class PositionMode { Transformの数値を使う, 入力した数値を使う };
enum class Axis { World, Local, Anchor2D_Recttransform };
/// The target is a position, or an offset.
enum class Relative { この数値で上書きする, この数値を加算する };

}  // namespace QXAutoMoves

/// A move between the place where the object stands and one target.
class QXAutoMove : public TimedMove {
public:
    /// Puts the object back where it was first seen, each time it is enabled.
    bool ResetOnActive = true;
    /// The space in which the object is read, placed and tweened.
    QXAutoMoves::Axis Axis = QXAutoMoves::Axis::World;
    QXAutoMoves::PositionMode PositionMode = QXAutoMoves::PositionMode::Transformの数値を使う;
    Ref<Node> TargetTransform;
    QXAutoMoves::Axis TargetTransform_Axis = QXAutoMoves::Axis::World;
    Vec2 TargetPosition{0, 0};
    QXAutoMoves::Relative RelativeMode = QXAutoMoves::Relative::この数値で上書きする;
    duskrun::UpdateType UpdateType = duskrun::UpdateType::Normal;

    virtual void PlayMove() = 0;

    Vec2 GetPosition() const { return GetPosition(Axis, GetNode()); }
    static Vec2 GetPosition(QXAutoMoves::Axis axis, Node& node);
    void SetPosition(Vec2 position);
    void AddPosition(Vec2 offset) { SetPosition(GetPosition() + offset); }

    bool SetRelative() const { return RelativeMode == QXAutoMoves::Relative::この数値を加算する; }
    bool UseTransform() const { return PositionMode == QXAutoMoves::PositionMode::Transformの数値を使う; }

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// The target in the move's own space; an offset counts from where the object is now.
    Vec2 Target() const;
    void SlideTo(Vec2 end);

    std::optional<Vec2> SavePosition;
};

/// Slides in from the target to where the object was placed.
class QXMove_ComeHere : public QXAutoMove {
public:
    void PlayMove() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool isFirstSlide_ = false;
};

/// Slides from where the object is to the target.
class QXMove_GoToEnd : public QXAutoMove {
public:
    /// 0 plays once, and -1 for ever.
    int LoopNum = 0;

    void PlayMove() override;

private:
    void OnEnable() override;
};

}  // namespace duskrun
