/*
 * Re-imports the tables while the game runs. `LoadData` splits the sheet names into groups and
 * starts one `LoadSheets` task for each; that task fetches and applies its sheets one after
 * another. `FetchSheet` takes the text from the sheet service when an address is set, and
 * otherwise from the game's own CSV files.
 */
#include <algorithm>

#include "data/data_base.h"
#include "data/sheets/download.h"
#include "data/table_loading.h"
#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/task/wait.h"

namespace duskrun {
namespace {

/// Each of these belongs to the table of the sheet before it, and is fetched after that one.
constexpr std::string_view kFollowUpSheets[] = {"MissionReward", "7DayCarnivalMissionReward", "TalentType",
                                                "SPTalentData", "ExpDropRateData_Count"};
constexpr std::string_view kDocumentsPath = "/spreadsheets/d";

}  // namespace

std::string DataBase::createUrl(std::string_view sheetName) const {
    // Trailing slashes go first, so "host/" and "host/spreadsheets/d/" both end up as
    // "host/spreadsheets/d".
    std::string base = sheetAddress.substr(0, sheetAddress.find_last_not_of('/') + 1);
    if (!base.ends_with(kDocumentsPath)) base += kDocumentsPath;
    return fmt::format("{}/{}/gviz/tq?{}&sheet={}", base, EscapeForUrl(SheetID), tqx, EscapeForUrl(sheetName));
}

void DataBase::LoadData() {
    if (sheetAddress.empty() != SheetID.empty()) {
        LogError("The sheets cannot be fetched: give both --sheet-address and --sheet-id, or neither.");
        return;
    }
    std::vector<std::vector<std::string_view>> loaders;
    for (const std::string_view sheet : SheetNames()) {
        // A follow-up sheet joins the group opened before it, so the first name must not be one:
        // `back()` needs a group.
        if (std::ranges::count(kFollowUpSheets, sheet) == 0) loaders.emplace_back();
        loaders.back().push_back(sheet);
    }
    for (auto& sheets : loaders) LoadSheets(std::move(sheets));
}

Task<> DataBase::LoadSheets(std::vector<std::string_view> sheets) {
    ++runningLoaders_;
    for (const std::string_view sheet : sheets) {
        // Caught per sheet, so one failure neither skips the rest of the group nor leaves
        // `runningLoaders_` raised.
        try {
            ApplySheet(*this, sheet, co_await FetchSheet(sheet));
        } catch (const std::exception& error) {
            LogError("The sheet {} was not imported: {}", sheet, error.what());
        }
    }
    --runningLoaders_;
}

Task<std::string> DataBase::FetchSheet(std::string_view sheet) {
    if (sheetAddress.empty()) co_return ReadFile(Paths::Content() / "tables" / fmt::format("{}.csv", sheet));

    const Download download(createUrl(sheet));
    co_await WaitUntil([&download] { return download.IsDone(); });
    if (!download.Error().empty()) throw TableError(download.Error());
    Log("{}", download.Text());
    co_return download.Text();
}

}  // namespace duskrun
