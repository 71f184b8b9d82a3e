#pragma once

#include "engine/ui/graphic.h"

namespace duskrun {

/// Nothing on or below its node is drawn or hit outside the node's rectangle.
class RectClip : public UiComponent {
public:
    void PassDown(UiState& state) override;
};

/// Covers its rectangle with its colour, except for a round hole.
class IrisMask : public Graphic {
public:
    /// The hole is the circle as wide as this rectangle; move and scale that node. Absent or inactive: no hole.
    Ref<RectTransform> hole;
    /// The share of the hole's radius over which the cover fades out.
    float softness = 0.01f;

    void Draw(DrawList& list, float opacity) override;
};

}  // namespace duskrun
