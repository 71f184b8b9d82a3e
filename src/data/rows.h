#pragma once

#include <utility>
#include <vector>

namespace duskrun {

/// The rows of a table, in table order. A row keeps its address for as long as the table lives, even after `Replace`,
/// so look-ups hand out plain pointers that screens and runs may keep.
template <class Row>
class Rows {
public:
    Rows() = default;
    Rows(Rows&&) = default;
    Rows& operator=(Rows&&) = default;

    /// The table holds these rows from now on. Whoever points at an old row goes on seeing it.
    void Replace(std::vector<Row> rows) {
        if (!rows_.empty()) retired_.push_back(std::move(rows_));
        rows_ = std::move(rows);
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    bool empty() const { return rows_.empty(); }
    size_t size() const { return rows_.size(); }
    int Count() const { return static_cast<int>(rows_.size()); }

    /// Throws for an index out of range.
    const Row& operator[](size_t index) const { return rows_.at(index); }
    Row& operator[](size_t index) { return rows_.at(index); }

    /// The first row that matches, or null.
    template <class Predicate>
    const Row* First(Predicate matches) const {
        for (const Row& row : rows_) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    /// The first row whose `field` equals `key`, or null.
    template <class Field, class Key>
    const Row* First(Field Row::* field, const Key& key) const {
        return First([&](const Row& row) { return row.*field == key; });
    }

    /// Every row that matches.
    template <class Predicate>
    std::vector<const Row*> Where(Predicate matches) const {
        std::vector<const Row*> found;
        for (const Row& row : rows_) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    /// Every row whose `field` equals `key`.
    template <class Field, class Key>
    std::vector<const Row*> Where(Field Row::* field, const Key& key) const {
        return Where([&](const Row& row) { return row.*field == key; });
    }

private:
    std::vector<Row> rows_;
    std::vector<std::vector<Row>> retired_;
};

}  // namespace duskrun
