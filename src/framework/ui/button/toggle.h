#pragma once

#include <vector>

#include "framework/ui/button/button.h"

namespace duskrun {

/// Makes its button flip between on and off.
class QXButtonToggle : public QXButton_ExtraFunction {
public:
    bool defaultState = false;
    std::vector<Ref<Node>> activesIf_ON_;
    std::vector<Ref<Node>> activesIf_OFF_;
    /// After every click and every `SetCurrentState`, changed or not.
    Event<> onStateChange;

    bool currentState() const { return currentState_; }
    /// Shows this state without raising `onStateChange`.
    void initialize(bool def);
    void SetCurrentState(bool flg);

    void OnClick() override { SetCurrentState(!currentState_); }

private:
    void Show(bool state);

    bool currentState_ = false;
};

}  // namespace duskrun
