#pragma once

#include <vector>

#include "engine/anim/line.h"

namespace duskrun {

/// A fading band along the path that its node took. It starts at the node, and by default tapers to nothing.
/// Its width is in world units, whatever the node's scale. Switching it off clears it.
class Trail : public Ribbon {
public:
    /// How long a piece of the path stays, in seconds of scaled time.
    float time = 0.25f;
    /// The node must move this far before the path gets another corner.
    float minDistance = 0.2f;

    explicit Trail(float seconds = 0.25f, float startWidth = 0.5f, Color tint = {});

    /// Forgets the path. Call it after moving the node by a jump.
    void Clear();

    Rect WorldBounds() const override;
    void Draw(DrawList& list, const Affine& worldToPixels) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    /// Newest first. The first point rides on the node.
    std::vector<Vec2> points_;
    std::vector<float> ages_;
};

}  // namespace duskrun
