#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace duskrun {

class Graphic;

/// The direction in which a list runs. Its value is the index into a `Vec2`.
enum class Axis { Horizontal, Vertical };

/// What a UI node inherits from the nodes above it. The canvas space is the screen, or the world for a world canvas.
struct UiState {
    Affine toCanvas{};
    /// Nothing outside it is drawn or hit. In canvas space.
    Rect clip{};
    float alpha = 1;
    int sortOrder = 0;
    bool blocksPointer = true;
    bool interactable = true;
    /// The node's children stay within their own rectangles, so those out of sight need not be visited.
    bool cullsChildren = false;
};

/// A component that lives on a node with a rectangle.
class UiComponent : public Component {
public:
    /// The node's rectangle, which is added if the node has none.
    RectTransform& Box();

    /// Changes what this node and those below it are drawn and hit with. Called while the component is enabled.
    virtual void PassDown(UiState&) {}
    virtual Graphic* AsGraphic() { return nullptr; }

private:
    Ref<RectTransform> box_;
};

}  // namespace duskrun
