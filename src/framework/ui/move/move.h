#pragma once

#include <optional>

#include "engine/task/task.h"
#include "framework/ui/move/timed_move.h"

namespace duskrun {

namespace QXMoves {

/// Another node's position, an entered value, or the moving object's own position.
enum class PositionMode { Transformの数値を使う, 直接入力, これ自身 };
/// The entered value is an offset from the base position, or a world position.
enum class ManualMode { この数値を加算する, 直接値を指定は非推奨です_Transformから指定してください };
enum class MoveSpace { Local, World };

}  // namespace QXMoves

/// Slides its object from one place to another.
class QXMove : public TimedMove {
public:
    /// One end of the move. All positions are in the world.
    struct TargetValue {
        QXMoves::PositionMode PositionMode = QXMoves::PositionMode::これ自身;
        Ref<Node> Transform;
        /// Captures the position at the first play and reuses it.
        bool SaveValueOnEnable = false;
        Vec2 ManualValue{0, 0};
        QXMoves::ManualMode ManualMode = QXMoves::ManualMode::この数値を加算する;
        std::optional<Vec2> SavedValue;

        Vec2 GetRawPosition(const Node& self, Vec2 base) const;
        /// The captured position, or zero while nothing is captured.
        Vec2 TrySavePosition(const Node& self, Vec2 base);
        Vec2 GetPosition(const Node& self, Vec2 base) const { return SavedValue.value_or(GetRawPosition(self, base)); }
        void ResetSavedPosition() { SavedValue.reset(); }
    };

    QXMoves::MoveSpace MoveSpace = QXMoves::MoveSpace::Local;
    TargetValue StartValue, EndValue;
    /// The first play jumps to the end, and takes the moves of `SkipFirst_Groups` along, unless one of them has played.
    bool SkipFirst = false;
    std::vector<Ref<QXMove>> SkipFirst_Groups;

    Event<> OnComplete;
    /// Raised with each new tween before it runs.
    Event<const Tween&> onPrePlay;

    void PlayMove();
    void SkipMove();
    /// Plays, or skips, at the end of this frame.
    Task<> AsyncPlayMove();
    bool IsSkip() const;
    void ResetSavedPosition();
    Tween CreateMoveTween(Vec2 end);

    Vec2 ED_StartPosition() const { return StartValue.GetRawPosition(GetNode(), GetNode().Position()); }
    Vec2 ED_EndPosition() const { return EndValue.GetRawPosition(GetNode(), ED_StartPosition()); }
    /// Shows the move among this frame's debug lines.
    void DrawGizmo() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { t.Complete(); }

    /// Finishes the last tween, and answers the start and the end of the next.
    std::pair<Vec2, Vec2> Prepare();

    bool PostFirstPlay = false;
};

}  // namespace duskrun
