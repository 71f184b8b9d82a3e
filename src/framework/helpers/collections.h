#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/random_source.h"

namespace duskrun {

/// Look-ups in lists, arrays and other counted collections that have a set answer at the edges.
namespace EX_List {

template <class List>
using Item = std::ranges::range_value_t<List>;

/// -1 when empty.
int LastIndex(const auto& list) { return static_cast<int>(std::ranges::size(list)) - 1; }
bool ContainsIndex(const auto& list, int index) { return index >= 0 && index <= LastIndex(list); }

/// Throws for an index out of range.
template <class List>
Item<List> ElementAt(const List& list, int index) {
    if (!ContainsIndex(list, index)) throw std::out_of_range("the list has no item " + std::to_string(index));
    return *std::ranges::next(std::ranges::begin(list), index);
}

template <class List>
Item<List> ElementAtOrDefault(const List& list, int index, Item<List> fallback = {}) {
    return ContainsIndex(list, index) ? ElementAt(list, index) : fallback;
}

auto First(const auto& list) { return ElementAt(list, 0); }
auto FirstOrDefault(const auto& list) { return ElementAtOrDefault(list, 0); }
auto LastOrDefault(const auto& list) { return ElementAtOrDefault(list, LastIndex(list)); }

/// An empty indexed list throws; any other empty collection gives the default.
template <class List>
Item<List> Last(const List& list) {
    return std::ranges::random_access_range<List> ? ElementAt(list, LastIndex(list)) : LastOrDefault(list);
}

/// -1 when no item matches.
int FindIndex(const auto& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == std::ranges::end(list) ? -1 : static_cast<int>(std::distance(std::ranges::begin(list), found));
}

int FindLastIndex(const auto& list, auto matches) {
    const int fromEnd = FindIndex(std::views::reverse(list), matches);
    return fromEnd < 0 ? -1 : LastIndex(list) - fromEnd;
}

/// The default when no item matches.
auto Find(const auto& list, auto matches) { return ElementAtOrDefault(list, FindIndex(list, matches)); }
auto FindLast(const auto& list, auto matches) { return ElementAtOrDefault(list, FindLastIndex(list, matches)); }

int IndexOf(const auto& list, const auto& value) {
    return FindIndex(list, [&](const auto& item) { return item == value; });
}

int LastIndexOf(const auto& list, const auto& value) {
    return FindLastIndex(list, [&](const auto& item) { return item == value; });
}

auto RemoveHead(auto& list) {
    auto head = First(list);
    list.erase(list.begin());
    return head;
}

auto RemoveTail(auto& list) {
    auto tail = ElementAt(list, LastIndex(list));
    list.pop_back();
    return tail;
}

/// A fresh generator for one shuffle. It leaves the shared random stream alone.
RandomSource NewShuffler();

void Shuffle_Fisher_Yates(std::ranges::random_access_range auto& list) {
    RandomSource shuffler = NewShuffler();
    const auto items = std::ranges::begin(list);
    for (int last = LastIndex(list); last > 0; --last)
        std::iter_swap(items + shuffler.Range(0, last + 1), items + last);
}

}  // namespace EX_List

namespace EX_Array = EX_List;

namespace EX_Dictionary {

/// Never adds the key.
template <class Map>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                       typename Map::mapped_type Default = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? Default : found->second;
}

}  // namespace EX_Dictionary

/// Scratch containers that keep their memory. Each call empties the one it answers, so hold none across other code.
namespace QXTemp {

template <class Container>
Container& Emptied() {
    static Container shared;
    shared.clear();
    return shared;
}

inline std::string& StringBuilder() { return Emptied<std::string>(); }

template <class T>
std::vector<T>& List() {
    return Emptied<std::vector<T>>();
}

template <class T, class K>
std::unordered_map<T, K>& Dictionary() {
    return Emptied<std::unordered_map<T, K>>();
}

}  // namespace QXTemp
}  // namespace duskrun
