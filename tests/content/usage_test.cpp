/*
 * Gathers the names that the sources, tables, models and sound list mention, then checks the
 * addresses of shipped art, models, terms and sounds against them. Names does the gathering once,
 * when AllNames is first called, and is only read afterwards, so the tests can share it in any
 * order. Literals and AddJsonStrings feed its sets, and its constructor turns the finished set
 * into patterns. Use then tries an exact match, an accent variant and the patterns, in that order,
 * and ExpectUsed reports a name that none of them reaches.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "data/sheets/sheet.h"
#include "engine/core/paths.h"
#include "engine/ui/localization.h"
#include "shipped_content.h"
#include "ui/theme/accent_art.h"

// Every picture, model, sound and term in content/ is named somewhere: by a string in the code, a table, a model or the
// sound list. Names that the code puts together count when the parts fit: a format such as "icons/talent/sp_{}" or a
// prefix such as "shop_chest_" followed by a number or by other named words, joined by '/' or '_'.

namespace duskrun {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && std::ranges::count(extensions, entry.path().extension().string()) > 0) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

/// The string literals of a C++ source, without comments and character literals. Escapes stay as written.
std::vector<std::string> Literals(std::string_view code) {
    std::vector<std::string> literals;
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    size_t i = 0;
    while (i < code.size()) {
        const std::string_view rest = code.substr(i);
        if (rest.starts_with("//")) {
            i = std::min(code.find('\n', i), code.size());
        } else if (rest.starts_with("/*")) {
            i = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
        } else if (rest.starts_with("R\"") && (i == 0 || !isWord(code[i - 1]))) {
            // In R"x(a"b)x" the delimiter between quote and parenthesis is x, so the text runs up
            // to )x" and the inner quote does not end it.
            const size_t open = code.find('(', i);
            const std::string close = ")" + std::string(code.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = code.find(close, open);
            literals.emplace_back(code.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (code[i] == '"' || code[i] == '\'') {
            // A quote after a digit separates digits unless it follows a character prefix such as U.
            size_t word = i;
            while (word > 0 && isWord(code[word - 1])) --word;
            const std::string_view before = code.substr(word, i - word);
            const bool prefix = before.empty() || before == "U" || before == "u" || before == "L" || before == "u8";
            if (code[i] == '\'' && !prefix) {
                ++i;
                continue;
            }
            std::string text;
            size_t j = i + 1;
            while (j < code.size() && code[j] != code[i]) {
                if (code[j] == '\\') text += code[j++];
                text += code[j++];
            }
            // Character literals are read to their end but dropped; otherwise the quote in '"'
            // would open a string and shift those that follow.
            if (code[i] == '"') literals.push_back(std::move(text));
            i = j + 1;
        } else {
            ++i;
        }
    }
    return literals;
}

// With keys false, the keys of the outermost object alone are left out, since the recursive call
// takes the default again. Array elements come with their index as key, which the object check
// keeps out of the names.
void AddJsonStrings(const nlohmann::json& json, std::set<std::string>& out, bool keys = true) {
    if (json.is_string()) out.insert(json.get<std::string>());
    if (!json.is_structured()) return;
    for (const auto& [key, value] : json.items()) {
        if (json.is_object() && keys) out.insert(key);
        AddJsonStrings(value, out);
    }
}

size_t Alphanumerics(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool IsSeparator(char c) { return c == '/' || c == '_'; }

class Names {
public:
    Names() {
        const fs::path content = Paths::Content();
        // Only the src folder beside content is read, so the made-up names in the tests below do
        // not count as uses.
        for (const fs::path& file : FilesIn(content.parent_path() / "src", {".cpp", ".h"})) {
            for (std::string& literal : Literals(ReadFile(file))) {
                // Copied first and moved second; the other way round, named_ would receive a
                // string already moved from.
                named_.insert(literal);
                code_.insert(std::move(literal));
            }
        }
        for (const fs::path& file : FilesIn(content / "tables", {".csv"})) {
            for (const SheetLine& line : ReadQuotedSheet(ReadFile(file))) {
                for (const Cell& cell : line) named_.insert(cell.text);
            }
        }
        for (const fs::path& file : FilesIn(content / "tables", {".json"})) AddJsonStrings(Json(file), named_);
        for (const fs::path& file : FilesIn(content / "models", {".json"})) AddJsonStrings(Json(file), named_);
        // The sound list's own names are what it offers; only its clips count as named.
        AddJsonStrings(Json(content / "sound" / "sounds.json"), named_, false);

        for (const std::string& literal : named_) {
            // The fixed texts between the placeholders of a format, or a prefix and what follows it.
            std::vector<std::string> parts(1);
            // Splits "icons/talent/sp_{}" into "icons/talent/sp_" and an empty last part. What
            // stands inside the braces, such as a width, is dropped, and an opening brace with no
            // partner stays as plain text.
            for (size_t i = 0; i < literal.size(); ++i) {
                const size_t close = literal[i] == '{' ? literal.find('}', i) : literal.npos;
                if (close == literal.npos) {
                    parts.back() += literal[i];
                } else {
                    parts.emplace_back();
                    i = close;
                }
            }
            if (parts.size() == 1) {
                // A text without '/' or '_' is not taken as a prefix. Others get an empty last
                // part, so "shop_chest_" becomes a pattern with one open place at its end.
                if (!std::ranges::any_of(literal, IsSeparator)) continue;
                parts.emplace_back();
            }
            size_t fixed = 0;
            for (const std::string& part : parts) fixed += Alphanumerics(part);
            // Four fixed letters or digits are the least: "sp_{}" has two and is dropped, because
            // so short a pattern would let unrelated names fit.
            if (fixed >= 4) patterns_.push_back(std::move(parts));
        }
    }

    static nlohmann::json Json(const fs::path& file) { return nlohmann::json::parse(ReadFile(file)); }

    /// How the name is reached, or nothing.
    std::optional<std::string> Use(const std::string& name) const {
        if (named_.contains(name)) return "named";
        for (const theme::Accent accent :
             {theme::Accent::Main, theme::Accent::Second, theme::Accent::Danger, theme::Accent::Plain}) {
            // The '|' marks where the plain name goes, so the text around it is what the accent
            // adds. Were the probe "|_second", the tail "_second" would be cut from
            // "ui/button_second" and "ui/button" looked up among the code's strings. The size
            // check asks for a middle of at least two characters and keeps the subtraction below
            // from wrapping.
            const std::string probe = theme::AccentArt("|", accent);
            const std::string_view head = std::string_view(probe).substr(0, probe.find('|'));
            const std::string_view tail = std::string_view(probe).substr(probe.find('|') + 1);
            if (name.size() > probe.size() && name.starts_with(head) && name.ends_with(tail) &&
                code_.contains(name.substr(head.size(), name.size() - head.size() - tail.size()))) {
                return "accent";
            }
        }
        for (const std::vector<std::string>& parts : patterns_) {
            if (Fits(name, parts, 0, 0)) return parts.front() + "...";
        }
        return std::nullopt;
    }

private:
    /// A named word, or a number that a table or the code names, perhaps with leading zeros.
    bool IsWord(std::string_view text) const {
        if (named_.contains(std::string(text))) return true;
        if (text.empty() ||
            !std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            return false;
        }
        // For "007" the first other digit is at 2, which leaves "7". "000" has none, so the
        // position is capped at the last digit and "0" remains.
        const size_t digits = std::min(text.find_first_not_of('0'), text.size() - 1);
        return named_.contains(std::string(text.substr(digits)));
    }

    /// The text stands for a placeholder: named words and numbers, joined by separators, perhaps with a named ending.
    bool IsFilling(std::string_view text) const {
        if (text.empty()) return false;
        if (IsWord(text) || code_.contains(std::string(text))) return true;
        if (IsSeparator(text.front())) return IsFilling(text.substr(1));
        // After "shop_chest_", the text "rare_text" is cut at 4: "rare" must be a named word, and
        // then either "_text" is a string of the code or "text" is itself a filling. Each call
        // gets a shorter text, so the recursion ends.
        for (size_t cut = 1; cut < text.size(); ++cut) {
            if (!IsSeparator(text[cut]) || !IsWord(text.substr(0, cut))) continue;
            if (code_.contains(std::string(text.substr(cut))) || IsFilling(text.substr(cut + 1))) return true;
        }
        return false;
    }

    // Matches the fixed text at index part from position at, then tries longer and longer fillings
    // until the remaining parts fit too. A filling has at least one character, and the last part
    // must end exactly where the name does, so "icons/talent/sp_" alone does not fit its own
    // pattern.
    bool Fits(std::string_view name, const std::vector<std::string>& parts, size_t at, size_t part) const {
        if (name.substr(at).substr(0, parts[part].size()) != parts[part]) return false;
        at += parts[part].size();
        if (part + 1 == parts.size()) return at == name.size();
        for (size_t end = at + 1; end <= name.size(); ++end) {
            if (IsFilling(name.substr(at, end - at)) && Fits(name, parts, end, part + 1)) return true;
        }
        return false;
    }

    std::set<std::string> named_;
    std::set<std::string> code_;
    std::vector<std::vector<std::string>> patterns_;
};

const Names& AllNames() {
    static const Names names;
    return names;
}

void ExpectUsed(std::string_view kind, const std::vector<std::string>& names) {
    // An empty list would pass the loop without a single check, for example if a folder held no
    // matching file.
    EXPECT_FALSE(names.empty()) << kind;
    for (const std::string& name : names) {
        EXPECT_TRUE(AllNames().Use(name)) << "nothing uses the " << kind << ' ' << name;
    }
}

std::vector<std::string> Addresses(const fs::path& folder, std::string_view extension, std::string_view prefix = "") {
    std::vector<std::string> addresses;
    for (const fs::path& file : FilesIn(folder, {extension})) {
        std::string address = fs::relative(file, folder).replace_extension().generic_string();
        addresses.push_back(std::string(prefix) + address);
    }
    return addresses;
}

TEST(ContentUse, NamesThatAreJoinedCountOnlyWhenTheirPartsAreNamed) {
    const Names& names = AllNames();
    EXPECT_EQ(names.Use("icons/talent/sp_7"), "icons/talent/sp_...");
    EXPECT_EQ(names.Use("ui/button_second"), "accent");
    EXPECT_EQ(names.Use("001_UI/NoAds/Close"), "001_UI/NoAds...");
    EXPECT_TRUE(names.Use("shop_chest_rare_text"));
    for (const char* unnamed : {"icons/talent/sp_x7", "icons/talent/sp_987654", "ui/never_drawn", "enemies/none_such",
                                "001_UI/NoAds/Nowhere"}) {
        EXPECT_FALSE(names.Use(unnamed)) << unnamed;
    }
}

TEST(ContentUse, EveryPictureAndModelIsUsed) {
    ExpectUsed("picture", Addresses(Paths::Content() / "art", ".svg"));
    ExpectUsed("model", Addresses(Paths::Content() / "models", ".json", "models/"));
}

TEST(ContentUse, EveryTermIsUsed) {
    Localization::Reset();
    ExpectUsed("term", Localization::Terms());
}

TEST(ContentUse, EverySoundIsUsedAndEveryClipPlayed) {
    const fs::path sound = Paths::Content() / "sound";
    std::vector<std::string> entries;
    // Kept in a variable because items() refers to the json object; a temporary could be gone
    // while the loop runs.
    const nlohmann::json list = Names::Json(sound / "sounds.json");
    for (const auto& [name, entry] : list.items()) entries.push_back(name);
    ExpectUsed("sound", entries);

    std::vector<std::string> clips = Addresses(sound / "music", ".abc", "music/");
    std::istringstream effects(ReadFile(sound / "effects.txt"));
    for (std::string line; std::getline(effects, line);) {
        // A clip starts on a line whose first character is neither '#' nor white space, and its
        // name ends at the first space. A line without a space is taken whole.
        if (!line.empty() && line[0] != '#' && !std::isspace(static_cast<unsigned char>(line[0]))) {
            clips.push_back("effects/" + line.substr(0, line.find(' ')));
        }
    }
    ExpectUsed("clip", clips);
}

}  // namespace
}  // namespace duskrun
