#pragma once

#include "engine/platform/engine.h"
#include "engine/scene/node.h"

namespace duskrun {

/// Sets the game's pace at boot: sixty frames a second, whatever the display's own rate.
class GameSetting : public Component {
public:
    static constexpr int kFrameRate = 60;

private:
    void OnStart() override {
        Engine::Current().SetVerticalSync(false);
        Engine::Current().SetTargetFrameRate(kFrameRate);
    }
};

}  // namespace duskrun
