/*
 * Slides an object between its place and one target when it is created, when it is enabled or on a
 * call of `PlayMove`. The base class saves and restores the place and works out the target; the
 * two subclasses choose the direction and deal with a slide that is still running.
 */
#include "framework/ui/move/auto_moves.h"

#include "engine/ui/rect_transform.h"

namespace duskrun {

void QXAutoMove::OnCreate() {
    if (AutoStart == AutoStart::OnlyOnce) PlayMove();
}

void QXAutoMove::OnEnable() {
    if (ResetOnActive && SavePosition) SetPosition(*SavePosition);
    // The first enable has nothing to restore and saves the place instead. This has to come before
    // `PlayMove`, which moves the object.
    if (ResetOnActive && !SavePosition) SavePosition = GetPosition();
    if (AutoStart == AutoStart::EachActive) PlayMove();
}

Vec2 QXAutoMove::GetPosition(QXAutoMoves::Axis axis, Node& node) {
    switch (axis) {
        case QXAutoMoves::Axis::World: return node.Position();
        case QXAutoMoves::Axis::Local: return node.LocalPosition();
        case QXAutoMoves::Axis::Anchor2D_Recttransform: return node.GetComponent<RectTransform>()->AnchoredPosition();
    }
    throw std::invalid_argument("there is no such axis");
}

void QXAutoMove::SetPosition(Vec2 position) {
    switch (Axis) {
        case QXAutoMoves::Axis::World: return GetNode().SetPosition(position);
        case QXAutoMoves::Axis::Local: return GetNode().SetLocalPosition(position);
        case QXAutoMoves::Axis::Anchor2D_Recttransform: GetComponent<RectTransform>()->At(position);
    }
}

Vec2 QXAutoMove::Target() const {
    const Vec2 value = UseTransform() ? GetPosition(TargetTransform_Axis, *TargetTransform) : TargetPosition;
    // With the object at (10, 0) and a value of (5, 0), an offset gives (15, 0) and a plain
    // position (5, 0).
    return SetRelative() ? GetPosition() + value : value;
}

void QXAutoMove::SlideTo(Vec2 end) {
    const Tween slide = TweenTo<Vec2>(
        *this, [this] { return GetPosition(); }, [this](Vec2 position) { SetPosition(position); }, end,
        SecondsFor(Distance(GetPosition(), end)));
    t = Timed(slide).SetUpdateType(UpdateType);
}

void QXMove_ComeHere::OnCreate() {
    // This play displaces the object before it is first enabled, so its place has to be saved now.
    if (AutoStart == AutoStart::OnlyOnce && ResetOnActive) {
        SavePosition = GetPosition();
        isFirstSlide_ = true;
    }
    QXAutoMove::OnCreate();
}

void QXMove_ComeHere::OnEnable() {
    // The flag is cleared as it is read, so one enable is passed over and later ones restore the
    // place as usual.
    if (!std::exchange(isFirstSlide_, false)) QXAutoMove::OnEnable();
}

void QXMove_ComeHere::PlayMove() {
    // Without this, `home` could be a point halfway along the old slide.
    t.Complete();
    const Vec2 home = GetPosition();
    SetPosition(Target());
    SlideTo(home);
}

void QXMove_GoToEnd::OnEnable() {
    // Completing the old tween after the reset would throw the object to the end.
    if (AutoStart == AutoStart::EachActive && ResetOnActive) t.Kill();
    QXAutoMove::OnEnable();
}

void QXMove_GoToEnd::PlayMove() {
    const Tween last = t;
    last.Complete();
    last.Kill();  // an endless tween cannot complete
    // `Target` is read after the old slide is dealt with, because an offset counts from where that
    // leaves the object.
    SlideTo(Target());
    t.SetLoops(LoopNum);
}

}  // namespace duskrun
