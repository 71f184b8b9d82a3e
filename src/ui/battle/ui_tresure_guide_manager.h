#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace duskrun {

/// Points from the screen's edge at the chests that lie out of view.
class UI_TresureGuideManager : public Component {
public:
    /// Raising the answer takes the pointer away.
    std::shared_ptr<Event<>> TresureGuide_Set(Node& chest);
};

}  // namespace duskrun
