// The quoted dialect of the sheets, as the designers' spreadsheets export it.

#include "fuzz/sheet_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    const std::string_view text = fuzz::AsText(data, size);
    try {
        fuzz::CheckLines(ReadQuotedSheet(text));
    } catch (const TableError&) {
    }
    fuzz::ApplyToSheet(text, false);
    return 0;
}
