#include "drive/tour.h"

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "engine/core/log.h"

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

}  // namespace
}  // namespace duskrun
