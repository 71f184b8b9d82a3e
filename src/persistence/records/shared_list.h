#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace duskrun {

/// A list of records that screens keep. Each record keeps its address while the list is sorted, grown or replaced.
template <class T>
using SharedList = std::vector<std::shared_ptr<T>>;

/// Appends a record, and answers it.
template <class T>
std::shared_ptr<T> AddRecord(SharedList<T>& list, T record) {
    return list.emplace_back(std::make_shared<T>(std::move(record)));
}

/// The first record whose `field` equals `key`, or null.
template <class T, class Field, class Key>
std::shared_ptr<T> FindRecord(const SharedList<T>& list, Field T::* field, const Key& key) {
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return (*record).*field == key; });
    return found == list.end() ? nullptr : *found;
}

/// The first record whose `field` equals `key`. Without one, a new record with that key is appended.
template <class T, class Field, class Key>
std::shared_ptr<T> FindOrAddRecord(SharedList<T>& list, Field T::* field, const Key& key) {
    if (auto found = FindRecord(list, field, key)) return found;
    auto added = AddRecord(list, {});
    (*added).*field = key;
    return added;
}

/// Whether a plain list of ids or codes holds this one.
template <class T>
bool ListHolds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace duskrun
