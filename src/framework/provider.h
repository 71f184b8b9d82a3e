#pragma once

#include "engine/scene/node.h"

namespace duskrun {

/// Marks a component that hands itself to the controllers below it.
class IProvider {
public:
    virtual ~IProvider() = default;
};

/// A component that is driven by a `T` above it, and is created by being handed that provider.
template <class T>
class IController {
public:
    Ref<T> Provider;

    virtual ~IController() = default;

    virtual void SetProvierOnAwake(T& provider) {
        Provider = provider;
        OnSingletonAwake(provider);
    }
    virtual void OnSingletonAwake(T& provider) = 0;
    /// Once every controller has its provider.
    virtual void PostSingletonAwake() {}
};

class Component_Provider : public Component, public IProvider {};

template <class T>
class Component_Controller : public Component, public IController<T> {};

namespace EX_Provider {

/// Hands `self` to every controller on the object of `Parent` and below it.
template <std::derived_from<IProvider> T>
void Awake_SetProviderToChildren(T& self, const Component& Parent, bool includeInactice = true) {
    const auto search = [&] { return Parent.GetNode().GetComponentsInChildren<IController<T>>(includeInactice); };
    for (const auto& controller : search()) controller->SetProvierOnAwake(self);
    for (const auto& controller : search()) controller->PostSingletonAwake();
}

template <std::derived_from<IProvider> T>
void Awake_SetProviderToChildren(T& self, bool includeInactice = true) {
    Awake_SetProviderToChildren(self, self, includeInactice);
}

}  // namespace EX_Provider
}  // namespace duskrun
