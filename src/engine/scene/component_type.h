#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/component.h"

/// What the engine works out about a component's class, once for each class.
namespace duskrun::component_type {

inline std::uint16_t count = 0;

/// A small number that stands for the class.
template <class T>
std::uint16_t Index() {
    static const std::uint16_t index = count++;
    return index;
}

template <class Method>
inline constexpr bool kInherited = false;
template <class... Args>
inline constexpr bool kInherited<void (Component::*)(Args...)> = true;

/// The hooks that `T` overrides. A private override cannot be named from here, which gives it away just as well.
template <class T>
constexpr std::uint16_t HooksOf() {
    std::uint16_t hooks = 0;
#define DUSKRUN_DETECT(hook) \
    if constexpr (!requires { requires kInherited<decltype(&T::On##hook)>; }) hooks |= std::uint16_t(Hook::hook)
    DUSKRUN_DETECT(Start);
    DUSKRUN_DETECT(FixedUpdate);
    DUSKRUN_DETECT(Update);
    DUSKRUN_DETECT(LateUpdate);
    DUSKRUN_DETECT(TriggerEnter);
    DUSKRUN_DETECT(TriggerStay);
    DUSKRUN_DETECT(TriggerExit);
    DUSKRUN_DETECT(CollisionEnter);
    DUSKRUN_DETECT(CollisionStay);
    DUSKRUN_DETECT(CollisionExit);
    DUSKRUN_DETECT(TransformChanged);
#undef DUSKRUN_DETECT
    return hooks;
}

/// Remembers the outcome of `dynamic_cast` to one type for each class, since every contact asks for components.
class CastCache {
public:
    using SlowCast = void* (*)(Component*);

    void* Cast(Component& component, std::uint16_t classIndex, SlowCast slowCast) {
        if (classIndex >= offsets_.size() || offsets_[classIndex] == kUnknown) Learn(component, classIndex, slowCast);
        const std::ptrdiff_t offset = offsets_[classIndex];
        return offset == kUnrelated ? nullptr : reinterpret_cast<char*>(&component) + offset;
    }

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::ptrdiff_t kUnrelated = kUnknown - 1;

    void Learn(Component& component, std::uint16_t classIndex, SlowCast slowCast);

    std::vector<std::ptrdiff_t> offsets_;
};

/// A type to search components by, in a form that needs no template.
struct Query {
    CastCache& cache;
    CastCache::SlowCast slowCast;

    template <class T>
    static Query For() {
        static CastCache cache;
        return {cache, [](Component* component) -> void* { return dynamic_cast<T*>(component); }};
    }
};

/// A component that a query found, seen as the type that was asked for.
struct Match {
    void* object = nullptr;
    ObjectId id;

    template <class T>
    Ref<T> As() const {
        return {static_cast<T*>(object), id};
    }
};

}  // namespace duskrun::component_type
