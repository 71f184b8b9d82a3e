#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace duskrun {

/// The game's texts by term, in the current language. They come from every `content/text/*.csv` (columns
/// `term,en,ja`), which are read on first use.
class Localization {
public:
    static constexpr std::string_view kEnglish = "English";
    static constexpr std::string_view kJapanese = "Japanese";

    /// The term's text; empty when there is no such term.
    static const std::string& Translate(std::string_view term);
    static const std::string& Translate(std::string_view term, std::string_view language);
    /// Every term, sorted.
    static std::vector<std::string> Terms();

    static bool HasLanguage(std::string_view language);
    static std::string_view CurrentLanguage();
    /// A language that does not exist is ignored.
    static void SetLanguage(std::string_view language);
    /// Raised after the current language has changed.
    static Event<>& LanguageChanged();
    /// Rises whenever translations may have changed.
    static unsigned Revision();

    /// Replaces all terms by those of a folder. A broken row, or a term given twice, is logged as a fault and skipped.
    static void Load(const std::filesystem::path& folder);
    /// Goes back to English and to the game's own texts, as at start-up.
    static void Reset();
};

}  // namespace duskrun
