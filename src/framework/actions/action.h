#pragma once

#include "framework/actions/action_element.h"
#include "framework/actions/conditions.h"

namespace duskrun {

/// A reaction to state events that needs no code: when its condition matches, its elements start side by side.
class QXAction : public Component_Provider {
public:
    /// Empty means no condition.
    ConditionSlot Condition = std::make_shared<C0001_Any>();
    std::vector<std::shared_ptr<ActionElement>> Actions;

    /// Appends an element, for the code that builds a scene.
    template <std::derived_from<ActionElement> Element>
    Element& Add() {
        return static_cast<Element&>(*Actions.emplace_back(std::make_shared<Element>()));
    }
    void SetNull_Condition() { Condition = nullptr; }

    bool Inited() const { return inited_; }
    void TryInit();
    void TryPlay(StateEventData EventData) { TryPlayAsE(std::move(EventData), {}); }
    /// Answers the tasks of the elements that it started.
    std::vector<Task<>> TryPlayAsE(StateEventData EventData, CancelToken ct);
    /// Plays whatever the condition says.
    void FPlay();

private:
    void OnCreate() override { TryInit(); }
    std::vector<Task<>> StartElements(StateEventData& data, CancelToken ct);

    bool inited_ = false;
};

}  // namespace duskrun
