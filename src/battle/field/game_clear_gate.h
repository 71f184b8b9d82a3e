#pragma once

#include "engine/scene/node.h"

namespace duskrun {

/// The way out of a floor. It opens after the boss, and ends the floor when the hero steps in.
class GameClearGate : public Component {
public:
    bool isEntryGate = false;

private:
    void OnTriggerEnter(Collider& other) override { Admit(other); }
    /// For a hero who lay dead where the gate opened, and has been revived there.
    void OnTriggerStay(Collider& other) override { Admit(other); }

    void Admit(Collider& other);
};

/// The template that the field-item table names as `gameClearGate`.
void BuildGoalGate(Node& node);

}  // namespace duskrun
