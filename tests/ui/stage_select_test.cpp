#include <fstream>

#include "drive/scene_search.h"
#include "drive/temporary_folder.h"
#include "engine/core/paths.h"
#include "engine/ui/image.h"
#include "support/home_test.h"
#include "ui/outgame/ui_stage_select.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;

/// The home scene over a copy of the content whose tables a test may change.
class StagesFromChangedTables : public HomeTest {
protected:
    StagesFromChangedTables() {
        fs::create_directories(content_);
        for (const auto& entry : fs::directory_iterator(shipped_)) {
            if (entry.path().filename() != "tables")
                fs::create_directory_symlink(entry.path(), content_ / entry.path().filename());
        }
        fs::copy(shipped_ / "tables", Tables(), fs::copy_options::recursive);
        contentDir = content_;
    }
    ~StagesFromChangedTables() override {
        driver.reset();
        Paths::SetContent(shipped_);
    }

    fs::path Tables() const { return content_ / "tables"; }

private:
    const fs::path shipped_ = Paths::Content();
    const TemporaryFolder folder_;
    const fs::path content_ = folder_.Path() / "content";
};

/// The stage icons lack the rows of stages 1 and 2.
class StagesWithoutIcons : public StagesFromChangedTables {
protected:
    StagesWithoutIcons() {
        std::ofstream(Tables() / "stage_icons.json", std::ios::trunc)
            << R"([{"stageIndex": 3, "sprite_stageIcon": "stages/stage_3"},
                   {"stageIndex": 4, "sprite_stageIcon": "stages/stage_4"},
                   {"stageIndex": 5, "sprite_stageIcon": "stages/stage_5"},
                   {"stageIndex": 6, "sprite_stageIcon": "stages/stage_6"},
                   {"stageIndex": 7, "sprite_stageIcon": "stages/stage_7"}])";
    }

    /// The pictures of the cells on show, by stage.
    std::map<int, Sprite> Pictures() {
        std::map<int, Sprite> pictures;
        for (const auto& cell : driver->Find("StageStrip").GetComponentsInChildren<UI_StageDataUnit>())
            pictures[cell->stageNum] = cell->image_icon->sprite;
        return pictures;
    }
};

// The first clear unlocks stage 2, whose picture the unlock shows; the list shows the two with no picture.
TEST_F(StagesWithoutIcons, TheUnlockAndTheStageListShowAStageWithoutAPicture) {
    Start({.clearedStages = 1, .isAllUnlocked = false});
    DismissPopups(*driver);
    EXPECT_TRUE(SaveLoader::Inst->Get_IsAlreadyUnlock("Stage2"));

    Press("StagePanel");  // its picture draws nothing here
    driver->Wait(1.5f);
    ASSERT_TRUE(driver->IsShown("StageSelect"));
    auto pictures = Pictures();
    ASSERT_TRUE(pictures.contains(1) && pictures.contains(3));
    EXPECT_FALSE(pictures[1]);
    EXPECT_FALSE(pictures[2]);
    EXPECT_EQ(pictures[3].Address(), "stages/stage_3");

    // Out to the last stage and back to the first, which is described and can be played.
    const Vec2 middle = ScreenCentre(driver->Find("StageStrip"));
    for (int drag = 0; drag < 4; ++drag) driver->Drag(middle, middle - Vec2{600, 0}, 0.2f);
    driver->Wait(2);
    EXPECT_TRUE(Pictures().contains(7));
    for (int drag = 0; drag < 4; ++drag) driver->Drag(middle, middle + Vec2{600, 0}, 0.2f);
    driver->Wait(2);
    EXPECT_FALSE(Pictures().at(1));
    EXPECT_TRUE(driver->CanTap("SelectStage"));
}

// Without stage 1's row nothing can be played before a clear, so the selection has nothing to move to. Choosing in the
// stage panel before it has scrolled keeps that selection.
TEST_F(StagesFromChangedTables, ThePanelOfASelectedStageWithoutARowCanBeLeft) {
    std::string rows;
    {
        std::ifstream table(Tables() / "StageData.csv");
        for (std::string line; std::getline(table, line);)
            if (!line.starts_with("1,")) rows += line + '\n';
    }
    std::ofstream(Tables() / "StageData.csv", std::ios::trunc) << rows;
    Start({.clearedStages = 0});
    DismissPopups(*driver);

    Press("StagePicture");
    ASSERT_TRUE(driver->IsShown("StageSelect"));
    driver->Tap("SelectStage");
    driver->Step(2);
    EXPECT_FALSE(driver->IsShown("StageSelect"));
    EXPECT_EQ(Player().selectedStageNum, 1);
}

}  // namespace
}  // namespace duskrun
