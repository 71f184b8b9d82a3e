#pragma once

#include <string>
#include <string_view>

namespace duskrun {

/// Removes the first character from a UTF-8 text that is not empty and returns it. A malformed byte gives U+FFFD, and
/// so does a sequence that encodes a surrogate, a character beyond U+10FFFF or one in more bytes than it needs.
char32_t TakeCodePoint(std::string_view& text);

/// Removes the last character of a UTF-8 text, if it has one.
void DropLastCodePoint(std::string& text);

int CountCodePoints(std::string_view text);

}  // namespace duskrun
