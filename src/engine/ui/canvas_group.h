#pragma once

#include "engine/ui/ui_component.h"

namespace duskrun {

/// Fades its node and everything below it as one, and can keep the pointer from them.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    /// When false the pointer passes through to whatever lies beneath.
    bool blocksPointer = true;
    /// When false the pointer is still stopped, but no handler hears of it.
    bool interactable = true;

    void PassDown(UiState& state) override {
        state.alpha *= alpha;
        state.blocksPointer &= blocksPointer;
        state.interactable &= interactable;
    }
};

}  // namespace duskrun
