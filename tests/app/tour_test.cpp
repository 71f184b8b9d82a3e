#include "drive/tour.h"

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/folder_holder.h"

namespace duskrun {
namespace {

// A broken picture or model counts a fault as it loads, so the sheets hold every file of the art and the models to it.
TEST(TourTest, TheSheetsDrawEveryCreatureAndEveryIconWithoutAFault) {
    const TemporaryFolder out;
    const int faultsBefore = FaultCount();
    EXPECT_EQ(RunTour({}, {.out = out.Path(), .only = "sheets"}), 2);
    EXPECT_EQ(FaultCount(), faultsBefore);
    for (const char* sheet : {"sheets_creatures.png", "sheets_icons.png"}) {
        EXPECT_GT(std::filesystem::file_size(out.Path() / sheet), 0u) << sheet;
    }
}

// Each area's folder is emptied for a new save, which would lose the save of a game that plays there.
TEST(TourTest, AnAreasFolderIsEmptiedUnlessAGamePlaysThere) {
    const TemporaryFolder out, data;
    const std::filesystem::path area = data.Path() / "sheets";
    std::filesystem::create_directory(area);
    WriteFileAtomically(area / "save", "the game's");
    const auto tour = [&] {
        return RunTour({.settings = {.dataDir = data.Path()}}, {.out = out.Path(), .only = "sheets"});
    };
    {
        const FolderHolder other(area);
        const int faultsBefore = FaultCount();
        EXPECT_EQ(tour(), 0);
        EXPECT_EQ(FaultCount(), faultsBefore + 1);
        EXPECT_EQ(ReadFile(area / "save"), "the game's");
    }
    EXPECT_EQ(tour(), 2);
    EXPECT_FALSE(std::filesystem::exists(area / "save"));

    // A link at the area's name goes, and what it points to stays.
    const std::filesystem::path elsewhere = data.Path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    WriteFileAtomically(elsewhere / "save", "another game's");
    std::filesystem::remove_all(area);
    std::filesystem::create_directory_symlink(elsewhere, area);
    EXPECT_EQ(tour(), 2);
    EXPECT_FALSE(std::filesystem::is_symlink(area));
    EXPECT_EQ(ReadFile(elsewhere / "save"), "another game's");
}

}  // namespace
}  // namespace duskrun
