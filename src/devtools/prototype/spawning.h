#pragma once

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace duskrun::prototype {

using TagList = std::vector<std::string_view>;

inline bool HasAnyTag(const Component& component, const TagList& tags) {
    return std::ranges::count(tags, component.GetNode().Tag()) > 0;
}

inline Node& SpawnTurned(const Template& recipe, Vec2 position, float degrees) {
    const auto turned = [&](Node& node) {
        recipe(node);
        node.SetRotation(degrees);
    };
    return Instantiate(turned, nullptr, position);
}

/// With the place's position and rotation.
inline Node& SpawnAt(const Template& recipe, const Node& place) {
    return SpawnTurned(recipe, place.Position(), place.Rotation());
}

/// The first `T` of the scene, kept until it is gone.
template <class T>
Ref<T> FirstInScene() {
    static Ref<T> instance;
    if (!instance) instance = FindObjectOfType<T>();
    return instance;
}

/// Removes a particle effect some time after its first frame.
class destroyParticles : public Component {
public:
    float destroyTime = 1;

private:
    void OnStart() override { GetNode().DestroyAfter(destroyTime); }
};

}  // namespace duskrun::prototype
