#pragma once

#include "engine/ui/pointer.h"

namespace duskrun {

class ScrollView;

/// Lets a drag that starts on its button scroll the list that the button is in.
class QXButton_ScrollView : public Component, public DragHandler {
public:
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    void OnParentChanged() override { scrollView_ = nullptr; }

    Ref<ScrollView> scrollView_;
};

}  // namespace duskrun
