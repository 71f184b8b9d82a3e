#pragma once

#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace duskrun {

/// Steps the components of one type that have something to play, so that the idle ones cost nothing.
/// `T` has a flag `ticking_`, a `Tick()` and a `WantsTicks()`; it is dropped once that answers false. A static
/// `BeginTicks()`, if `T` has one, runs before each pass.
template <class T, Phase kPhase>
class Ticker : public System {
public:
    static void Wake(T& component) {
        if (!std::exchange(component.ticking_, true)) World::Get<Ticker>().awake_.emplace_back(component);
    }

    void Run(Phase phase) override {
        if (phase != kPhase) return;
        if constexpr (requires { T::BeginTicks(); }) T::BeginTicks();
        // By index, since one tick may wake others.
        for (std::size_t i = 0; i < awake_.size(); ++i) {
            T* component = awake_[i].Get();
            if (component && component->WantsTicks()) component->Invoke([&] { component->Tick(); });
        }
        std::erase_if(awake_, [](const Ref<T>& component) {
            if (component) component->ticking_ = component->WantsTicks();
            return !component || !component->ticking_;
        });
    }

private:
    std::vector<Ref<T>> awake_;
};

}  // namespace duskrun
