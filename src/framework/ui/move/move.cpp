/*
 * Moves a node from a start value to an end value. An automatic play waits for the end of the
 * frame and then either tweens or, for a first play that is to be skipped, jumps to the end. Both
 * ways go through `Prepare`, which settles the saved values, completes the old tween and returns
 * the two world positions.
 */
#include "framework/ui/move/move.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "framework/helpers/draw_arrow.h"

namespace duskrun {

// `base` replaces a missing `Transform` and is what an added value counts from: base (100, 0) and
// value (0, 50) give (100, 50).
Vec2 QXMove::TargetValue::GetRawPosition(const Node& self, Vec2 base) const {
    switch (PositionMode) {
        case QXMoves::PositionMode::Transformの数値を使う: return Transform ? Transform->Position() : base;
        case QXMoves::PositionMode::直接入力:
            return ManualMode == QXMoves::ManualMode::この数値を加算する ? base + ManualValue : ManualValue;
        default: return self.Position();
    }
}

Vec2 QXMove::TargetValue::TrySavePosition(const Node& self, Vec2 base) {
    // A value once saved stays until it is reset.
    if (SaveValueOnEnable && !SavedValue) SavedValue = GetRawPosition(self, base);
    return SavedValue.value_or(Vec2{0, 0});
}

void QXMove::OnCreate() {
    if (AutoStart == AutoStart::OnlyOnce) AsyncPlayMove();
}

void QXMove::OnEnable() {
    if (AutoStart == AutoStart::EachActive) AsyncPlayMove();
}

Task<> QXMove::AsyncPlayMove() {
    co_await EndOfFrame(DestroyToken());
    if (AutoStart == AutoStart::EachActive && !GetNode().IsActive()) co_return;
    // The exchange runs first, so the flag is set even when this play is skipped. The next play
    // then goes ahead, and moves that list this one see it as played.
    if (std::exchange(PostFirstPlay, true) || !IsSkip()) co_return PlayMove();
    for (const auto& other : SkipFirst_Groups) {
        if (other && other != this) other->SkipMove();
    }
    // Comes last, so this move's end wins if another in the group shares its node.
    SkipMove();
}

bool QXMove::IsSkip() const {
    const auto hasPlayed = [this](const Ref<QXMove>& other) { return other && other != this && other->PostFirstPlay; };
    return SkipFirst && std::ranges::none_of(SkipFirst_Groups, hasPlayed);
}

std::pair<Vec2, Vec2> QXMove::Prepare() {
    const Node& self = GetNode();
    // Both values are saved before the old tween is completed, and the start before the end, which
    // takes it as its base.
    StartValue.TrySavePosition(self, self.Position());
    EndValue.TrySavePosition(self, StartValue.GetPosition(self, self.Position()));
    t.Complete();
    const Vec2 start = StartValue.GetPosition(self, self.Position());
    return {start, EndValue.GetPosition(self, start)};
}

void QXMove::PlayMove() {
    const auto [start, end] = Prepare();
    // Has to precede the tween, which starts from the node's current position.
    GetNode().SetPosition(start);
    t = Timed(CreateMoveTween(end)).OnComplete([this] { OnComplete.Raise(); });
    onPrePlay.Raise(t);
}

void QXMove::SkipMove() { GetNode().SetPosition(Prepare().second); }

Tween QXMove::CreateMoveTween(Vec2 end) {
    Node& self = GetNode();
    const bool isLocal = MoveSpace == QXMoves::MoveSpace::Local && self.Parent();
    // Both ends are converted once, so a local move goes along with its parent. The time comes
    // from the distance in that space: under a parent scaled by 2, 100 world units count as 50.
    const Affine toSpace = isLocal ? self.Parent()->LocalToWorld().Inverse() : Affine();
    const Vec2 from = toSpace.Point(self.Position()), to = toSpace.Point(end);
    return TweenValue(*this, from, to, SecondsFor(Distance(from, to)), [&self, isLocal](Vec2 position) {
        isLocal ? self.SetLocalPosition(position) : self.SetPosition(position);
    });
}

void QXMove::ResetSavedPosition() {
    StartValue.ResetSavedPosition();
    EndValue.ResetSavedPosition();
}

void QXMove::DrawGizmo() const {
    constexpr float kCubeInWorld = 0.25f, kCubeOnScreen = 10, kHeadInWorld = 0.5f, kHeadOnScreen = 20,
                    kHeadDegrees = 20;
    // Under a canvas both marks are 40 times as large: 10 for 0.25 and 20 for 0.5.
    const bool onScreen = static_cast<bool>(GetComponentInParent<Canvas>());
    const Vec2 start = ED_StartPosition();
    DebugLines::Box(Rect::FromCenter(start, Vec2(onScreen ? kCubeOnScreen : kCubeInWorld)), DrawArrow::kGizmoColor);
    DrawArrow::ForGizmo(start, ED_EndPosition() - start, onScreen ? kHeadOnScreen : kHeadInWorld, kHeadDegrees);
}

}  // namespace duskrun
