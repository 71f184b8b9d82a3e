#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/paths.h"

// The designer's notes on the tables show a row of each: rows that the tables do not hold, or columns that they lack,
// send a reader after names that exist nowhere. A failure names the line of the notes to change.

namespace duskrun {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// The notes, as a failure names them.
constexpr const char* kNotes = "content/tables/README.md";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// A line of the notes, with its number there.
struct NoteLine {
    int number;
    std::string text;
};

/// The examples of the notes: each run of lines indented as code, without the indent.
std::vector<std::vector<NoteLine>> Examples(const std::vector<std::string>& notes) {
    std::vector<std::vector<NoteLine>> examples(1);
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i].starts_with("    ")) {
            examples.back().push_back({static_cast<int>(i) + 1, notes[i].substr(4)});
        } else if (!examples.back().empty()) {
            examples.emplace_back();
        }
    }
    if (examples.back().empty()) examples.pop_back();
    return examples;
}

/// Where a failure sends the reader: the line of the notes that shows the row.
std::string Place(const NoteLine& line) { return fmt::format("{}:{}", kNotes, line.number); }

/// Every key of `example` is in `shipped` with the same value; every entry of a list is within one of its entries.
bool IsWithin(const Json& example, const Json& shipped) {
    if (example.is_object()) {
        return shipped.is_object() && std::ranges::all_of(example.items(), [&](const auto& entry) {
                   return shipped.contains(entry.key()) && IsWithin(entry.value(), shipped[entry.key()]);
               });
    }
    if (example.is_array()) {
        return shipped.is_array() && std::ranges::all_of(example, [&](const Json& entry) {
                   return std::ranges::any_of(shipped, [&](const Json& row) { return IsWithin(entry, row); });
               });
    }
    return example == shipped;
}

TEST(TablesReadme, EachExampleIsARowOfTheShippedTablesWithTheirColumns) {
    const fs::path folder = Paths::Content() / "tables";
    std::map<std::string, std::vector<std::string>> sheets;
    std::map<std::string, Json> jsonFiles;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".csv") sheets[name] = Lines(ReadFile(entry.path()));
        if (entry.path().extension() == ".json") jsonFiles[name] = Json::parse(ReadFile(entry.path()));
    }

    const auto examples = Examples(Lines(ReadFile(folder / "README.md")));
    ASSERT_GT(examples.size(), 40u);
    for (const std::vector<NoteLine>& example : examples) {
        if (example.front().text.starts_with('{') || example.front().text.starts_with('[')) {
            // The values of the example, each with the line that it begins on.
            std::string text;
            std::vector<size_t> lineStarts;
            for (const NoteLine& line : example) {
                lineStarts.push_back(text.size());
                text += line.text + '\n';
            }
            std::istringstream values(text);
            for (Json value; values >> std::ws, !values.eof();) {
                const auto begin = static_cast<size_t>(values.tellg());
                values >> value;
                const auto line = std::ranges::upper_bound(lineStarts, begin) - lineStarts.begin() - 1;
                EXPECT_TRUE(
                    std::ranges::any_of(jsonFiles, [&](const auto& file) { return IsWithin(value, file.second); }))
                    << Place(example[static_cast<size_t>(line)]) << ": no table holds " << value.dump()
                    << "; when the table was changed, change this example with it";
            }
            continue;
        }
        // A header, then rows of the sheet that it heads.
        const auto sheet = std::ranges::find_if(sheets, [&](const auto& file) {
            return !file.second.empty() && file.second.front() == example.front().text;
        });
        if (sheet == sheets.end()) {
            ADD_FAILURE() << Place(example.front()) << ": no sheet has the columns " << example.front().text
                          << "; when the sheet was changed, change this example with it";
            continue;
        }
        for (size_t row = 1; row < example.size(); ++row) {
            EXPECT_TRUE(std::ranges::count(sheet->second, example[row].text) > 0)
                << Place(example[row]) << ": " << sheet->first << " has no row " << example[row].text
                << "; when the sheet was changed, change this example with it";
        }
    }
}

}  // namespace
}  // namespace duskrun
