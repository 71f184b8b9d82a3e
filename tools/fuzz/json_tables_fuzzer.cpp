// The tables' JSON files. Any text is read into its table or refused with a TableError, and a table that was read
// passes the checks of play or is refused the same way. The file is chosen by the text's first byte, so that the rest
// can be mutated under the same table.

#include "data/master_tables.h"
#include "data/table_error.h"
#include "data/table_loading.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace duskrun;
    if (size == 0) return 0;
    static const std::vector<std::string> names = JsonTableNames();
    const std::string& name = names[data[0] % names.size()];
    const std::string_view text = fuzz::AsText(data + 1, size - 1);

    MasterTables tables;
    try {
        ApplyJsonTable(tables, name, text);
    } catch (const TableError& error) {
        FUZZ_CHECK(std::string_view(error.what()).find(name) != std::string_view::npos);
        return 0;
    }
    try {
        CheckTables(tables, "tables");
    } catch (const TableError&) {
    }
    return 0;
}
