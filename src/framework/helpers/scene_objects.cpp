/*
 * Switches lists of nodes on or off, and walks a node's subtree depth first to set or replace
 * layers.
 */
#include "framework/helpers/scene_objects.h"

namespace duskrun::EX_SceneObject {

void SetActiveSelf(std::span<const Ref<Node>> objects, bool flg) {
    for (const Ref<Node>& object : objects) object->SetActive(flg);
}

void SetLayer(Node& object, int number, bool applyChildren) {
    object.SetLayer(number);
    if (!applyChildren) return;
    for (Node* child : object.Children()) SetLayer(*child, number);
}

void ReplaceLayers(Node& object, int from, int to) {
    if (object.Layer() == from) object.SetLayer(to);
    // Children are visited even when the node itself was not on the old layer.
    for (Node* child : object.Children()) ReplaceLayers(*child, from, to);
}

}  // namespace duskrun::EX_SceneObject
