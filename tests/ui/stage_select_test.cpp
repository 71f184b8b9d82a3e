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

/// The home scene over a copy of the content whose stage icons lack the rows of stages 1 and 2.
class StagesWithoutIcons : public HomeTest {
protected:
    StagesWithoutIcons() {
        const fs::path content = folder_.Path() / "content";
        fs::create_directories(content);
        for (const auto& entry : fs::directory_iterator(shipped_)) {
            if (entry.path().filename() != "tables")
                fs::create_directory_symlink(entry.path(), content / entry.path().filename());
        }
        fs::copy(shipped_ / "tables", content / "tables", fs::copy_options::recursive);
        std::ofstream(content / "tables/stage_icons.json", std::ios::trunc)
            << R"([{"stageIndex": 3, "sprite_stageIcon": "stages/stage_3"},
                   {"stageIndex": 4, "sprite_stageIcon": "stages/stage_4"},
                   {"stageIndex": 5, "sprite_stageIcon": "stages/stage_5"},
                   {"stageIndex": 6, "sprite_stageIcon": "stages/stage_6"},
                   {"stageIndex": 7, "sprite_stageIcon": "stages/stage_7"}])";
        contentDir = content;
    }
    ~StagesWithoutIcons() override {
        driver.reset();
        Paths::SetContent(shipped_);
    }

    /// The pictures of the cells on show, by stage.
    std::map<int, Sprite> Pictures() {
        std::map<int, Sprite> pictures;
        for (const auto& cell : driver->Find("StageStrip").GetComponentsInChildren<UI_StageDataUnit>())
            pictures[cell->stageNum] = cell->image_icon->sprite;
        return pictures;
    }

private:
    const fs::path shipped_ = Paths::Content();
    const TemporaryFolder folder_;
};

// The first clear unlocks stage 2, whose picture the unlock shows; the list shows the two with no picture.
TEST_F(StagesWithoutIcons, TheUnlockAndTheStageListShowAStageWithoutAPicture) {
    Start({.clearedStages = 1, .isAllUnlocked = false});
    DismissPopups(*driver);
    EXPECT_TRUE(SaveLoader::Inst->Get_IsAlreadyUnlock("Stage2"));

    Press("StagePicture");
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

}  // namespace
}  // namespace duskrun
