/*
 * Short forms for switching, layering, destroying and moving scene objects. The overloads that
 * take a component reach for the node that holds it, so they affect whatever else sits on that
 * node. The axis setters read the current vector, replace one coordinate and write the whole
 * vector back.
 */
#pragma once

#include <span>

#include "engine/scene/node.h"

namespace duskrun {

namespace EX_SceneObject {

inline void SetActiveSelf(Node& object, bool flg) { object.SetActive(flg); }
inline void SetActiveSelf(const Component& component, bool flg) { component.GetNode().SetActive(flg); }
void SetActiveSelf(std::span<const Ref<Node>> objects, bool flg);
// Switches this one component, whereas SetActiveSelf on a component switches its whole node.
inline void SetEnable(Component& component, bool flg) { component.SetEnabled(flg); }

// With applyChildren the whole subtree gets the layer, not just the direct children.
void SetLayer(Node& object, int number, bool applyChildren = true);
inline void SetLayer(const Component& component, int number, bool applyChildren = true) {
    SetLayer(component.GetNode(), number, applyChildren);
}
/// Of the object and all below it, those on layer `from` go to layer `to`.
void ReplaceLayers(Node& object, int from, int to);

inline void DestroyComponent(Component& component) { component.Destroy(); }
inline void DestroyInstance(Node& object) { object.Destroy(); }
// Takes the whole node away; DestroyComponent removes the component alone.
inline void DestroyInstance(const Component& component) { component.GetNode().Destroy(); }

// T appears in no parameter, so the caller has to name it.
template <class T>
T& AddComponent_Undo(Node& object) {
    return object.Add<T>();
}

}  // namespace EX_SceneObject

/// Each changes one axis and leaves the other.
namespace EX_Transform {

// A scale of (2, 5) with an x of 7 becomes (7, 5).
inline void SetLocalScaleX(Node& node, float x) { node.SetLocalScale({x, node.LocalScale().y}); }
inline void SetLocalScaleY(Node& node, float y) { node.SetLocalScale({node.LocalScale().x, y}); }
inline void SetLocalPositionX(Node& node, float x) { node.SetLocalPosition({x, node.LocalPosition().y}); }
inline void SetLocalPositionY(Node& node, float y) { node.SetLocalPosition({node.LocalPosition().x, y}); }
inline void SetPositionX(Node& node, float x) { node.SetPosition({x, node.Position().y}); }
inline void SetPositionY(Node& node, float y) { node.SetPosition({node.Position().x, y}); }
/// These two move it in its parent's space.
inline void AddPositionX(Node& node, float x) { node.SetLocalPosition(node.LocalPosition() + Vec2{x, 0}); }
inline void AddPositionY(Node& node, float y) { node.SetLocalPosition(node.LocalPosition() + Vec2{0, y}); }

}  // namespace EX_Transform
}  // namespace duskrun
