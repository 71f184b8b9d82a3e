/*
 * Measures how many bytes lie between a component and its cast result, which holds for every
 * object of that class.
 */
#include "engine/scene/component_type.h"

namespace duskrun::component_type {

void CastCache::Learn(Component& component, std::uint16_t classIndex, SlowCast slowCast) {
    if (classIndex >= offsets_.size()) offsets_.resize(classIndex + 1u, kUnknown);
    const auto* cast = static_cast<char*>(slowCast(&component));
    offsets_[classIndex] = cast ? cast - reinterpret_cast<char*>(&component) : kUnrelated;
}

}  // namespace duskrun::component_type
