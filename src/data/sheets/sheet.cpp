/*
 * Turns CSV text into lines of filled cells and converts a cell's text to numbers and booleans.
 * Both dialects go through ReadSheet, which takes the first line as the header and then drives a
 * LineReader until the text is used up. The reader eats its view from the front and counts line
 * breaks as it goes. Each cell carries its column's name and line number, so a conversion that
 * fails later can still say where in its TableError.
 */
#include "data/sheets/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/table_error.h"

namespace duskrun {

namespace {

enum class Dialect { Quoted, Plain };

/// Cuts a text into lines of cells.
class LineReader {
public:
    LineReader(std::string_view text, Dialect dialect) : rest_(text), dialect_(dialect) {
        Take("\xEF\xBB\xBF");  // spreadsheet programs put this mark before the header
    }

    bool AtEnd() const { return rest_.empty(); }
    int LineNumber() const { return lineNumber_; }

    std::vector<std::string> ReadLine() {
        std::vector<std::string> cells;
        do {
            // The opening quote is taken here, so ReadQuotedCell starts behind it. A quote further
            // inside a bare cell opens nothing.
            cells.push_back(dialect_ == Dialect::Quoted && Take("\"") ? ReadQuotedCell() : ReadBareCell());
        } while (Take(","));
        TakeLineBreak();
        return cells;
    }

private:
    bool Take(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    bool TakeLineBreak() {
        // The pair goes first: trying "\r" before it would count "\r\n" as two line breaks.
        if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
        ++lineNumber_;
        return true;
    }

    // Needs text to be left, since it reads the front of `rest_` unchecked; both callers test
    // AtEnd first.
    char TakeCharacter() {
        if (dialect_ == Dialect::Quoted && Take("\\n")) return '\n';
        const char character = rest_.front();
        rest_.remove_prefix(1);
        return character;
    }

    std::string ReadBareCell() {
        std::string cell;
        while (!AtEnd() && rest_.front() != ',' && rest_.front() != '\n' && rest_.front() != '\r') {
            cell += TakeCharacter();
        }
        // Quotes go only after the split, so `"1,5"` gives the two cells 1 and 5.
        if (dialect_ == Dialect::Plain) std::erase(cell, '"');
        return cell;
    }

    std::string ReadQuotedCell() {
        // Kept for the error: an unclosed quote swallows the rest of the text, and by then
        // `lineNumber_` has moved on.
        const int firstLine = lineNumber_;
        std::string cell;
        while (!AtEnd()) {
            // An escaped quote must be tried before a closing one, or `"a""b"` would end after the
            // a.
            if (Take("\"\"") || Take("\\\"")) {
                cell += '"';
            } else if (Take("\"")) {
                // Text between the closing quote and the comma still belongs to the cell: `"ab"c`
                // gives abc.
                return cell + ReadBareCell();
            } else {
                cell += TakeLineBreak() ? '\n' : TakeCharacter();
            }
        }
        throw TableError(fmt::format("line {}: a quote is never closed", firstLine));
    }

    std::string_view rest_;
    Dialect dialect_;
    int lineNumber_ = 1;
};

std::vector<SheetLine> ReadSheet(std::string_view text, Dialect dialect) {
    LineReader reader(text, dialect);
    const std::vector<std::string> header = reader.ReadLine();
    std::vector<SheetLine> lines;
    while (!reader.AtEnd()) {
        // Taken before the read, because a quoted cell with line breaks moves the count; the cells
        // get the line on which their row starts.
        const int lineNumber = reader.LineNumber();
        std::vector<std::string> cells = reader.ReadLine();
        if (dialect == Dialect::Plain && cells.size() > header.size()) {
            throw TableError(fmt::format("line {}: {} cells under {} columns; the last is \"{}\"", lineNumber,
                                         cells.size(), header.size(), cells.back()));
        }
        // Added even if no cell is filled, so a blank line between others yields an empty entry,
        // which ReadRecords turns into a row of defaults.
        SheetLine& line = lines.emplace_back();
        for (size_t i = 0; i < std::min(cells.size(), header.size()); ++i) {
            // Empty cells are left out, so the field they belong to keeps its default.
            if (!cells[i].empty()) line.push_back({header[i], std::move(cells[i]), lineNumber});
        }
    }
    return lines;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // from_chars takes no leading plus. One is dropped, but "+-5" keeps its plus and so fails
    // instead of passing for -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12kg" fails, and so does "3.0" when a whole number is
    // wanted.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int Cell::Int() const {
    int number = 0;
    if (!ParseNumber(Trimmed(), number)) Expected("a whole number");
    return number;
}

float Cell::Float() const {
    float number = 0;
    // from_chars also accepts words such as "inf" and "nan", which are refused here.
    if (!ParseNumber(Trimmed(), number) || !std::isfinite(number)) Expected("a number");
    return number;
}

bool Cell::Bool() const {
    // Spreadsheets export their booleans in capitals.
    const std::string_view word = Trimmed();
    if (word == "true" || word == "True" || word == "TRUE") return true;
    if (word == "false" || word == "False" || word == "FALSE") return false;
    Expected("true or false");
}

// The result is a view into `text`, valid only while the cell lives and is unchanged. Line breaks
// are not trimmed.
std::string_view Cell::Trimmed() const {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return std::string_view(text).substr(first, text.find_last_not_of(" \t") - first + 1);
}

void Cell::Expected(std::string_view what) const {
    throw TableError(fmt::format("line {}, column {}: expected {}, found \"{}\"", line, column, what, text));
}

std::vector<SheetLine> ReadQuotedSheet(std::string_view text) { return ReadSheet(text, Dialect::Quoted); }

std::vector<SheetLine> ReadPlainSheet(std::string_view text) { return ReadSheet(text, Dialect::Plain); }

}  // namespace duskrun
