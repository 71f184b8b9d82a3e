#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/paths.h"

// The designer's notes on the tables show a row of each: rows that the tables do not hold, or columns that they lack,
// send a reader after names that exist nowhere.

namespace duskrun {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The examples of the notes: each run of lines indented as code, without the indent.
std::vector<std::vector<std::string>> Examples(const std::vector<std::string>& notes) {
    std::vector<std::vector<std::string>> examples(1);
    for (const std::string& line : notes) {
        if (line.starts_with("    ")) {
            examples.back().push_back(line.substr(4));
        } else if (!examples.back().empty()) {
            examples.emplace_back();
        }
    }
    if (examples.back().empty()) examples.pop_back();
    return examples;
}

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
    for (const std::vector<std::string>& example : examples) {
        SCOPED_TRACE(example.front());
        if (example.front().starts_with('{') || example.front().starts_with('[')) {
            std::string text;
            for (const std::string& line : example) text += line + '\n';
            std::istringstream values(text);
            for (Json value; values >> std::ws, !values.eof();) {
                values >> value;
                EXPECT_TRUE(std::ranges::any_of(jsonFiles, [&](const auto& file) {
                    return IsWithin(value, file.second);
                })) << value.dump();
            }
            continue;
        }
        // A header, then rows of the sheet that it heads.
        const auto sheet = std::ranges::find_if(
            sheets, [&](const auto& file) { return !file.second.empty() && file.second.front() == example.front(); });
        if (sheet == sheets.end()) {
            ADD_FAILURE() << "no sheet has these columns";
            continue;
        }
        for (size_t row = 1; row < example.size(); ++row) {
            EXPECT_TRUE(std::ranges::count(sheet->second, example[row]) > 0)
                << sheet->first << " has no row " << example[row];
        }
    }
}

}  // namespace
}  // namespace duskrun
