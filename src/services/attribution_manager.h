#pragma once

#include <string>

#include "engine/scene/component.h"

namespace duskrun {

/// Connects the install-attribution service when the game starts.
class AttributionManager : public Component {
public:
    /// A secret: it is written neither to the log nor to the service journal.
    std::string appkey;

    void AttributionConnect() const;

private:
    void OnStart() override { AttributionConnect(); }
};

}  // namespace duskrun
