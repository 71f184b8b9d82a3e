#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/records/enum_names.h"
#include "data/records/record_fields.h"
#include "data/sheets/sheet.h"

namespace duskrun {

/// A header cell in lower case, with nothing but its letters and digits: "Max Count" gives "maxcount".
std::string NormalizedColumn(std::string_view column);

inline void ReadCell(const Cell& cell, int& field) { field = cell.Int(); }
inline void ReadCell(const Cell& cell, float& field) { field = cell.Float(); }
inline void ReadCell(const Cell& cell, bool& field) { field = cell.Bool(); }
inline void ReadCell(const Cell& cell, std::string& field) { field = cell.text; }

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadCell(const Cell& cell, Enum& field) {
    if (const auto member = EnumFromName<Enum>(cell.Trimmed())) {
        field = *member;
    } else if (cell.Trimmed().find_first_not_of("+-0123456789") == std::string_view::npos) {
        field = static_cast<Enum>(cell.Int());
    } else {
        cell.Expected("a member of the enumeration");
    }
}

/// One record for each line of a sheet whose columns are named after the record's fields.
template <Record Row>
std::vector<Row> ReadRecords(std::string_view text) {
    std::vector<Row> rows;
    for (const SheetLine& line : ReadQuotedSheet(text)) {
        Row& row = rows.emplace_back();
        for (const Cell& cell : line) {
            const std::string normalized = NormalizedColumn(cell.column);
            ForEachField(row, [&](std::string_view name, auto& field) {
                if (name == cell.column || name == normalized) ReadCell(cell, field);
            });
        }
    }
    return rows;
}

}  // namespace duskrun
