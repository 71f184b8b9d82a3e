#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"

namespace duskrun {

/// The components of one kind that are active and enabled, in the order they were first enabled. Each adds itself
/// whenever it is enabled; the list drops it by itself.
template <class T>
class EnabledList : public System {
public:
    void Add(T& component) {
        const auto isSame = [&](const Ref<T>& item) { return item.Get() == &component; };
        if (std::ranges::none_of(items_, isSame)) items_.emplace_back(&component);
    }

    /// A copy, so that components may come and go while the caller walks it.
    std::vector<T*> Current() {
        std::erase_if(items_, [](const Ref<T>& item) { return !item; });
        std::vector<T*> current;
        for (const Ref<T>& item : items_) {
            if (item->IsActiveAndEnabled()) current.push_back(item.Get());
        }
        return current;
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace duskrun
