/*
 * Reads the game's texts from CSV files into one table and looks them up by term and language.
 * `Load` hands each `.csv` file of a folder to `ReadTerms`, which cuts it into rows with
 * `TakeRow`. Lookups go through `AllTerms`, which loads the content folder when there is no table
 * yet. The table, the current language and the revision are shared state without a lock.
 */
#include "engine/ui/localization.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace duskrun {
namespace {

// The order is that of the text columns in a row, as an index into this array also picks the text
// of a term.
constexpr std::array kLanguages = {Localization::kEnglish, Localization::kJapanese};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using TermTable = std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>>;

std::optional<TermTable> loadedTerms;
size_t currentLanguage = 0;
unsigned revision = 1;

// An unknown language gives the size of the array, here 2, so check the result before indexing
// with it.
size_t IndexOf(std::string_view language) { return std::ranges::find(kLanguages, language) - kLanguages.begin(); }

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Removes one row from the text and returns its cells. Only a quote at the start of a cell opens a quoted cell.
std::vector<std::string> TakeRow(std::string_view& text) {
    std::vector<std::string> cells(1);
    bool quoted = Skip(text, "\"");
    while (!text.empty()) {
        if (Skip(text, "\\n")) {
            cells.back() += '\n';
        } else if (quoted && Skip(text, "\"")) {
            // Inside quotes, a doubled quote stands for one and a single quote ends the quoting.
            // So `"a ""b"", c",d` gives the cells `a "b", c` and `d`; the first comma is still
            // quoted and stays text.
            quoted = Skip(text, "\"");
            if (quoted) cells.back() += '"';
        } else if (!quoted && Skip(text, ",")) {
            cells.emplace_back();
            quoted = Skip(text, "\"");
        } else if (!quoted && Skip(text, "\n")) {
            break;
        } else if (!Skip(text, "\r")) {
            cells.back() += text.front();
            text.remove_prefix(1);
        }
    }
    return cells;
}

void ReadTerms(const std::filesystem::path& file, TermTable& terms) {
    const std::string contents = ReadFile(file);
    std::string_view text = contents;
    Skip(text, kByteOrderMark);
    if (TakeRow(text) != std::vector<std::string>{"term", "en", "ja"}) {
        LogFault("{}: the first line must be term,en,ja", file.string());
        return;
    }
    while (!text.empty()) {
        const std::vector<std::string> cells = TakeRow(text);
        // A blank line comes back as one empty cell.
        if (cells.size() == 1 && cells[0].empty()) continue;
        if (cells.size() != 1 + kLanguages.size()) {
            LogFault("{}: the row of {} has {} cells instead of 3", file.string(), cells[0], cells.size());
        } else if (!terms.insert({cells[0], {cells[1], cells[2]}}).second) {
            LogFault("{}: the term {} is given twice", file.string(), cells[0]);
        }
    }
}

const TermTable& AllTerms() {
    // `Load` creates the table before it reads, so the dereference holds even if the folder cannot
    // be read. The table is then empty and is not loaded again by later lookups.
    if (!loadedTerms) Localization::Load(Paths::Content() / "text");
    return *loadedTerms;
}

// The reference points into the table, or to `kMissing`; one into the table lasts until the next
// `Load` or `Reset`.
const std::string& Find(std::string_view term, size_t language) {
    static const std::string kMissing;
    const auto found = AllTerms().find(term);
    return found == AllTerms().end() || language >= kLanguages.size() ? kMissing : found->second[language];
}

}  // namespace

const std::string& Localization::Translate(std::string_view term) { return Find(term, currentLanguage); }

const std::string& Localization::Translate(std::string_view term, std::string_view language) {
    return Find(term, IndexOf(language));
}

std::vector<std::string> Localization::Terms() {
    std::vector<std::string> terms;
    for (const auto& [term, texts] : AllTerms()) terms.push_back(term);
    return terms;
}

bool Localization::HasLanguage(std::string_view language) { return IndexOf(language) < kLanguages.size(); }

std::string_view Localization::CurrentLanguage() { return kLanguages[currentLanguage]; }

void Localization::SetLanguage(std::string_view language) {
    if (!HasLanguage(language) || language == CurrentLanguage()) return;
    currentLanguage = IndexOf(language);
    ++revision;
    // Comes last, so that listeners already get the new language and revision.
    LanguageChanged().Raise();
}

Event<>& Localization::LanguageChanged() {
    static Event<> event;
    return event;
}

unsigned Localization::Revision() { return revision; }

void Localization::Load(const std::filesystem::path& folder) {
    // Directory order is unspecified. Sorting the paths fixes which file comes first, and the
    // first text of a term is the one kept.
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".csv") files.insert(entry.path());
    }
    if (error) LogFault("Cannot read the texts in {}: {}", folder.string(), error.message());

    loadedTerms.emplace();
    for (const auto& file : files) Guarded("reading texts", [&] { ReadTerms(file, *loadedTerms); });
    ++revision;
}

void Localization::Reset() {
    loadedTerms.reset();
    currentLanguage = 0;
    ++revision;
}

}  // namespace duskrun
