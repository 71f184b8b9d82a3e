/*
 * Passes a button's drag events on to the scroll view above it, found when a drag begins.
 */
#include "framework/ui/button/scroll_forwarding.h"

#include "engine/ui/scroll_view.h"

namespace duskrun {

void QXButton_ScrollView::OnBeginDrag(const Pointer& pointer) {
    // Kept for later drags until the parent changes.
    if (!scrollView_) scrollView_ = GetComponentInParent<ScrollView>();
    if (scrollView_) scrollView_->OnBeginDrag(pointer);
}

void QXButton_ScrollView::OnDrag(const Pointer& pointer) {
    if (scrollView_) scrollView_->OnDrag(pointer);
}

void QXButton_ScrollView::OnEndDrag(const Pointer& pointer) {
    if (scrollView_) scrollView_->OnEndDrag(pointer);
}

}  // namespace duskrun
