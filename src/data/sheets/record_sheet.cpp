/*
 * Reduces a column's name to lowercase ASCII letters, digits and bytes beyond ASCII, so "Item_ID
 * 2" and "itemId2" both become "itemid2".
 */
#include "data/sheets/record_sheet.h"

namespace duskrun {

std::string NormalizedColumn(std::string_view column) {
    std::string name;
    for (const char c : column) {
        const bool beyondAscii = static_cast<unsigned char>(c) >= 0x80;
        if (c >= 'A' && c <= 'Z') name += static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || beyondAscii) name += c;
    }
    return name;
}

}  // namespace duskrun
