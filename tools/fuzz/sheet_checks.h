#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/master_tables.h"
#include "data/sheets/sheet.h"
#include "data/table_error.h"
#include "data/table_loading.h"
#include "fuzz/fuzz_check.h"

// What both dialects of the sheets must do with any text.

namespace duskrun::fuzz {

/// The sheets that are read in the plain dialect; every other sheet is quoted.
constexpr std::string_view kPlainSheets[] = {
    "ItemData",       "Mission",     "7DayCarnivalMission", "7DayCarnivalMissionReward",
    "RandomShopItem", "ChapterPack", "DailyShop",           "InGameMissionData"};

inline bool IsPlainSheet(std::string_view sheet) {
    for (const std::string_view plain : kPlainSheets) {
        if (plain == sheet) return true;
    }
    return false;
}

/// Only filled cells are kept, and each line lies below the one before. Converting cells is left to the sheets.
inline void CheckLines(const std::vector<SheetLine>& lines) {
    int lastLine = 1;
    for (const SheetLine& line : lines) {
        for (const Cell& cell : line) FUZZ_CHECK(!cell.text.empty() && cell.line > lastLine);
        if (!line.empty()) lastLine = line.front().line;
    }
}

/// Gives the text to one sheet of the dialect, chosen by its header, so that the rest of the text can be mutated
/// under the same sheet. The sheet takes it or throws a TableError.
inline void ApplyToSheet(std::string_view text, bool plain) {
    std::vector<std::string_view> sheets;
    for (const std::string_view sheet : SheetNames()) {
        if (IsPlainSheet(sheet) == plain) sheets.push_back(sheet);
    }
    const std::string_view header = text.substr(0, text.find('\n'));
    MasterTables tables;  // fresh, as a table keeps its replaced rows
    try {
        ApplySheet(tables, sheets[std::hash<std::string_view>()(header) % sheets.size()], text);
    } catch (const TableError&) {
    }
}

}  // namespace duskrun::fuzz
