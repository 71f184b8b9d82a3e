/*
 * Reads and edits UTF-8 by looking at the top bits of each byte, which tell a lead byte from a
 * continuation. Decoding checks its input and always moves forward, while dropping and counting
 * assume well-formed text.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <bit>

namespace duskrun {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, one for a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // Keeps the lead byte's payload. For E3 81 82 that is 3, and the two continuations make it
    // 0x3042, あ.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so the next call can read it as the start of a
        // character.
        if (text.empty() || !IsContinuation(text.front())) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // What no encoder writes: a character in more bytes than it needs, a surrogate, or one beyond Unicode.
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLowestOfLength[length] || isSurrogate || code > 0x10FFFF) return kReplacementCharacter;
    return code;
}

void DropLastCodePoint(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

int CountCodePoints(std::string_view text) {
    // Each character has exactly one byte that is not a continuation.
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

}  // namespace duskrun
