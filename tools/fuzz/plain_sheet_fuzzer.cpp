// The plain dialect of the sheets, in which every comma splits. Where a text has no quote and no backslash, it must
// read as the quoted dialect reads it, as far as the quoted dialect goes.

#include <optional>

#include "fuzz/sheet_checks.h"

namespace duskrun {
namespace {

bool SameCells(const std::vector<SheetLine>& some, const std::vector<SheetLine>& others) {
    if (some.size() != others.size()) return false;
    for (size_t line = 0; line < some.size(); ++line) {
        if (some[line].size() != others[line].size()) return false;
        for (size_t cell = 0; cell < some[line].size(); ++cell) {
            const Cell& one = some[line][cell];
            const Cell& other = others[line][cell];
            if (one.column != other.column || one.text != other.text || one.line != other.line) return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace duskrun

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    const std::string_view text = fuzz::AsText(data, size);
    std::optional<std::vector<SheetLine>> lines;
    try {
        lines = ReadPlainSheet(text);
    } catch (const TableError&) {
    }
    if (lines) {
        fuzz::CheckLines(*lines);
        for (const SheetLine& line : *lines) {
            for (const Cell& cell : line) FUZZ_CHECK(cell.text.find_first_of("\",\r\n") == std::string::npos);
        }
        if (text.find_first_of("\"\\") == std::string_view::npos) FUZZ_CHECK(SameCells(*lines, ReadQuotedSheet(text)));
    }
    fuzz::ApplyToSheet(text, true);
    return 0;
}
