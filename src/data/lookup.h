#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "data/rows.h"
#include "engine/core/log.h"
#include "engine/core/random_source.h"

// What the tables' look-ups have in common.

namespace duskrun {

/// Passes a look-up's result on, and writes the line when it is a miss.
template <class Row, class... Args>
const Row* LogMiss(const Row* row, fmt::format_string<Args...> line, const Args&... args) {
    if (!row) Log(line, args...);
    return row;
}

/// As `LogMiss`, for a row that the game cannot do without.
template <class Row, class... Args>
const Row* LogMissAsError(const Row* row, fmt::format_string<Args...> line, const Args&... args) {
    if (!row) LogError(line, args...);
    return row;
}

/// One of the rows, each as likely as any other; null when there is none.
template <class Row>
const Row* PickEvenly(const std::vector<const Row*>& rows) {
    return rows.empty() ? nullptr : rows[RandomSource::Global().Range(0, static_cast<int>(rows.size()))];
}

/// One of the rows, drawn by weight; null when none has any.
template <class Row>
const Row* PickByWeight(const std::vector<const Row*>& rows, int Row::* weight) {
    int total = 0;
    for (const Row* row : rows) total += row->*weight;
    const int draw = RandomSource::Global().Range(0, total);
    int sum = 0;
    for (const Row* row : rows) {
        sum += row->*weight;
        if (sum > draw) return row;
    }
    return nullptr;
}

/// Replaces a table's rows. The first new row of each key takes the picture that the key had; `kept` is left holding
/// the pictures of the old rows, in their order.
template <class Row, class Kept>
void ReplaceKeepingSprites(Rows<Row>& table, std::vector<Row> rows, int Row::* key, std::vector<Kept>& kept) {
    kept.clear();
    for (const Row& old : table) kept.push_back({old.*key, old.sprite});
    for (const Kept& pair : kept) {
        const auto heir = std::ranges::find(rows, pair.itemId, key);
        if (heir != rows.end()) heir->sprite = pair.sprite;
    }
    table.Replace(std::move(rows));
}

}  // namespace duskrun
