#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace duskrun {

/// The gate of the start-up scene: nobody enters the game until network time is known. A player's very first launch
/// goes straight into a run, every later one to the home scene.
class SplashFirstChecker : public Component {
public:
    float sec = 1;  ///< Before the first check, and between checks.
    std::string nextSceneName;
    std::string nextInGameSceneName;

    /// Every check failed. The gate now rests until `PushRetry`.
    Event<> timeUnavailable;

    /// Runs the gate again, without asking the time server anew.
    void PushRetry() { RunGate(); }

private:
    void OnStart() override { RunGate(); }

    Routine RunGate();
    void EnterGame();
};

}  // namespace duskrun
