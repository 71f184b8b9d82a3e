#pragma once

#include <string>

#include "engine/scene/world.h"
#include "engine/task/task.h"

namespace duskrun {

/// Moves on to another scene after a while.
class AutoTransition : public Component {
public:
    float sec = 0;
    std::string nextSceneName;

private:
    void OnCreate() override { Leave(); }

    Task<> Leave() {
        co_await DelaySeconds(sec);
        World::Current().LoadScene(nextSceneName);
    }
};

}  // namespace duskrun
