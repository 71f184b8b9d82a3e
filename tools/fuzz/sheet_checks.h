#pragma once

#include <cmath>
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

/// Only filled cells are kept, each line below the one before, and a conversion either works or throws a TableError.
inline void CheckLines(const std::vector<SheetLine>& lines) {
    int lastLine = 1;
    for (const SheetLine& line : lines) {
        for (const Cell& cell : line) {
            FUZZ_CHECK(!cell.text.empty() && cell.line > lastLine);
            try {
                FUZZ_CHECK(std::isfinite(cell.Float()));
            } catch (const TableError&) {
            }
            try {
                cell.Int();
            } catch (const TableError&) {
            }
            try {
                cell.Bool();
            } catch (const TableError&) {
            }
        }
        if (!line.empty()) lastLine = line.front().line;
    }
}

/// Gives the text to each sheet of the dialect, in fresh tables. Each takes it or throws a TableError.
inline void ApplyToSheets(std::string_view text, bool plain) {
    MasterTables tables;
    for (const std::string_view sheet : SheetNames()) {
        if (IsPlainSheet(sheet) != plain) continue;
        try {
            ApplySheet(tables, sheet, text);
        } catch (const TableError&) {
        }
    }
}

}  // namespace duskrun::fuzz
