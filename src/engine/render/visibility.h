#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace duskrun {

/// Whether the main camera sees some of the renderer.
inline bool IsSeen(const Renderer& renderer) {
    const Camera* camera = Camera::Main();
    return camera && renderer.IsActiveAndEnabled() && camera->ViewRect().Overlaps(renderer.WorldBounds());
}

/// Tells when the renderer on its node is no longer seen. One that starts out of sight counts too.
class VisibilityWatcher : public Component {
public:
    Event<> becameInvisible;

private:
    void OnLateUpdate() override {
        const bool seen = IsSeen(*GetComponent<Renderer>());
        if (std::exchange(seen_, seen) && !seen) becameInvisible.Raise();
    }

    bool seen_ = true;
};

}  // namespace duskrun
