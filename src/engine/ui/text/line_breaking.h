#pragma once

namespace duskrun {

bool IsSpace(char32_t code);

/// Whether a line may end between these two characters: after a space or hyphen in English, and nearly anywhere in
/// Japanese, where closing marks and small kana never start a line, opening marks never end one, and a word in
/// katakana stays whole.
bool CanBreakBetween(char32_t before, char32_t after);

/// The same, but in Japanese only between phrases, which reads better: a word keeps its ending and its particles.
bool CanBreakBetweenPhrases(char32_t before, char32_t after);

}  // namespace duskrun
