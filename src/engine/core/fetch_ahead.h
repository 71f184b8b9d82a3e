#pragma once

#include <cstddef>

namespace duskrun {

inline constexpr std::size_t kCacheLine = 64;

/// Asks for the first `bytes` of an object that will be read soon, so that the memory answers while other work goes on.
inline void FetchAhead(const void* object, std::size_t bytes = kCacheLine) {
    const char* start = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
}

/// A pass over objects that lie scattered in memory: `fetchOwn` asks for an item's object a few items ahead, and once
/// it has come, `fetchParts` asks for what is found through it. Far enough ahead for the memory to answer before the
/// pass arrives, near enough that what came is still there.
template <class Items, class FetchOwn, class FetchParts, class Visit>
void ForEachFetchingAhead(const Items& items, FetchOwn&& fetchOwn, FetchParts&& fetchParts, Visit&& visit) {
    constexpr std::size_t kAhead = 8;
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) fetchOwn(items[i + kAhead]);
        if (i + kAhead / 2 < count) fetchParts(items[i + kAhead / 2]);
        visit(items[i]);
    }
}

}  // namespace duskrun
