#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duskrun {

/// One filled cell of a sheet. Its conversions ignore the locale, and throw a TableError that says where it is.
struct Cell {
    std::string column;
    std::string text;
    int line = 0;

    int Int() const;
    float Float() const;
    bool Bool() const;
    /// The text without the blanks around it.
    std::string_view Trimmed() const;
    [[noreturn]] void Expected(std::string_view what) const;
};

/// The filled cells of one line, left to right. A column's name may repeat.
using SheetLine = std::vector<Cell>;

/// The lines below the header of a CSV text. A cell in double quotes may hold commas and line breaks, and a quote that
/// is doubled or follows a backslash; `\n` is a line break. Cells beyond the header are ignored.
std::vector<SheetLine> ReadQuotedSheet(std::string_view text);

/// The same for the plain dialect: quotes are dropped and every comma splits. A cell beyond the header is an error.
std::vector<SheetLine> ReadPlainSheet(std::string_view text);

}  // namespace duskrun
