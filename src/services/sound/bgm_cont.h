#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

/// Starts the home music just after the home scene has started.
class BGMCont : public Component {
private:
    void OnStart() override { PlayHomeMusic(); }
    Task<> PlayHomeMusic();
};

}  // namespace duskrun
