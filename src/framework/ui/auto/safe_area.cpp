/*
 * Fits a panel to the screen's safe area through its anchors and, with `expand`, its scale. AddTo
 * prepares the panel, and RefreshSafeArea does the fitting.
 */
#include "framework/ui/auto/safe_area.h"

#include "engine/platform/screen.h"

namespace duskrun {

QXCanvas_SafeArea& QXCanvas_SafeArea::AddTo(Node& panel) {
    constexpr const char* kUnsafeArea = "[UnsafeArea]";
    panel.SetName("[SafeArea]");
    panel.SetLocalScale(1);
    panel.SetLocalRotation(0);
    RectTransform::Of(panel).Pivot(Anchor::Center).Stretch();
    if (Node* parent = panel.Parent(); parent && !parent->Find(kUnsafeArea)) {
        AddBox(*parent, kUnsafeArea).Stretch().GetNode().SetSiblingIndex(panel.SiblingIndex());
    }
    // Comes last, since the resets above would undo the fit made in OnCreate.
    return panel.Add<QXCanvas_SafeArea>();
}

void QXCanvas_SafeArea::RefreshSafeArea() {
    const Rect safe = Screen::SafeArea();
    // An empty `last_` equals no rect, so the first call and one after RequestUpdate go on.
    if (safe == last_) return;
    last_ = safe;
    const Vec2 share = safe.Size() / Screen::Size();
    const float scale = expand ? std::min(share.x, share.y) : 1;
    // On a screen 2000 high with full width and a safe height of 1800 from 100, the scale is 0.9.
    // The rect gets height 1800 / 0.9 = 2000 from 100 - 0.1 * 2000 / 2 = 0, and the scale draws it
    // 1800 high about its centre.
    UpdatePanel(Rect::FromSize(safe.min - (1 - scale) * Screen::Size() * 0.5f, safe.Size() / scale));
    GetNode().SetLocalScale(scale);
}

void QXCanvas_SafeArea::UpdatePanel(const Rect& rect) {
    Box().Anchors(rect.min / Screen::Size(), rect.max / Screen::Size());
}

}  // namespace duskrun
