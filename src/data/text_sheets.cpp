/*
 * Checks that each text sheet exists as a regular file, without opening it or looking at its
 * contents.
 */
#include "data/text_sheets.h"

#include <fmt/format.h>

#include "data/table_error.h"

namespace duskrun {

void CheckTextSheets(const std::filesystem::path& folder) {
    for (const std::string_view name : kTextSheets) {
        const std::filesystem::path file = folder / name;
        // With an error code, a path that cannot be examined counts as missing and does not throw
        // a filesystem error.
        std::error_code meansNo;
        if (!std::filesystem::is_regular_file(file, meansNo)) {
            throw TableError(fmt::format("{} is missing, and the labels that it names would be blank.", file.string()));
        }
    }
}

}  // namespace duskrun
