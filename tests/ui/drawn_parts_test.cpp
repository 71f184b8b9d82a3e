#include "engine/ui/scroll_view.h"
#include "equipment_fixture.h"
#include "persistence/save_mission.h"
#include "support/outer_part.h"
#include "ui/economy/equipment/ui_equip_item_element.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

/// A tap on what a control draws past its own rectangle, such as a badge past a button's corner, does what a tap on
/// the control's middle does.
class DrawnPartsTest : public EquipmentTest {
protected:
    void TapOuterPart(Node& part, Node& control) {
        driver->Wait(0.3f);
        ASSERT_TRUE(part.IsActive()) << part.Path();
        driver->TapAt(OuterPart(part, control));
        driver->Step(2);
    }
    /// Scrolls the control into view first, if it lies in a list.
    void TapOuterPart(std::string_view part, std::string_view control) {
        driver->Wait(0.3f);
        if (!driver->CanTap(control)) driver->ScrollTo(control);
        TapOuterPart(driver->Find(part), driver->Find(control));
    }
    static Node& StarOf(UI_ItemElement& cell) { return *cell.starLevel->sizeObject; }
};

// Each part is tapped at its side away from the picture's middle, the way the picture shrinks under a finger: a quick
// tap, and one that rests until the picture has sunk.
TEST_F(DrawnPartsTest, EveryPartOfTheStagePanelOpensTheStageListHoweverLongTheFingerRests) {
    Start({.clearedStages = 1});
    struct Case {
        const char* part;
        Vec2 fraction;  // of its rectangle, from the bottom left
    };
    const Case cases[] = {
        {"StagePicture/Hint", {0.5f, 0.08f}},
        {"StageName", {0.5f, 0.92f}},
        {"Best", {0.97f, 0.5f}},
        {"StagePicture/Picture", {0.01f, 0.5f}},
    };
    for (const Case& test : cases) {
        for (const float rest : {0.0f, 0.3f}) {
            driver->Wait(0.3f);
            const Rect rect = RectTransform::Of(driver->Find(test.part)).WorldRect();
            driver->Press(rect.min + rect.Size() * test.fraction);
            driver->Wait(rest);
            driver->Release();
            driver->Step(2);
            EXPECT_TRUE(driver->IsShown("StageSelect")) << test.part << (rest > 0 ? ", held" : ", tapped");
            if (driver->IsShown("StageSelect")) Press("Back");
        }
    }
    // Beside the best record the panel draws only its glow, and the home screen stays.
    const Rect best = RectTransform::Of(driver->Find("StagePanel/Best")).WorldRect();
    driver->TapAt({best.max.x + 30, best.Center().y});
    driver->Step(2);
    EXPECT_FALSE(driver->IsShown("StageSelect"));
}

TEST_F(DrawnPartsTest, ABadgeOpensWhatItsButtonOpens) {
    Start({.clearedStages = 3, .edit = [](PlayerSaveData&) {
               SaveLoader::Inst->Save_StageData(true, 2, 0, 600, 5, 10);
               SaveLoader::Inst->Save_StageClear(1, 2);
               SaveMission::SaveMissionCountUp_OpenChest();
           }});
    DismissPopups(*driver);

    TapOuterPart("OpenMissions/Plate/Badge", "OpenMissions");
    EXPECT_TRUE(driver->IsShown("Missions"));
    Press("Missions/Panel/Close");
    TapOuterPart("OpenChapterChests/Plate/Badge", "OpenChapterChests");
    EXPECT_TRUE(driver->IsShown("ChapterChests"));
    Press("Back");

    Press("ChallengeTab");
    TapOuterPart("Level1/ChestReady/Badge", "Level1");
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->IsShown("ItemsObtained")) << "the chest of a cleared level";
    CloseItems();

    const int pieces = Pieces();
    Press("ShopTab");
    TapOuterPart("FreeNormal/Badge", "FreeNormal");
    while (driver->IsShown("NextPiece")) driver->Tap("NextPiece");
    driver->TapWhenReady("CloseChest");
    EXPECT_EQ(Pieces(), pieces + 1) << "the free chest";

    Press("HomeTab");
    TapOuterPart("OpenSale/Plate/Badge", "OpenSale");
    ASSERT_TRUE(driver->IsShown("SaleScreen"));
    Press("Sale2");
    CloseItems();
    const int gems = Gems();
    TapOuterPart("ClaimMilestone/Badge", "ClaimMilestone");
    CloseItems();
    EXPECT_GT(Gems(), gems) << "the sale's milestone";
}

TEST_F(DrawnPartsTest, TheTickOfALearnedTalentOpensItsDetail) {
    Start();
    Player().rank = 1;
    Player().talentLevel = 1;
    Show(MenuType::Talent);
    driver->Wait(0.8f);
    TapOuterPart("Step1/Talent/Face/Check", "Step1/Talent");
    EXPECT_TRUE(driver->IsShown("TalentDetail"));
}

TEST_F(DrawnPartsTest, TheStarsOfAPieceOpenItsDetailAndDragItsBag) {
    Start();
    Bag().front()->starLevel = 2;
    const OwnedPiece starred = Own(kWhistle, Rarity::epic, 1, 3);  // first in the bag
    for (int piece = 0; piece < 30; ++piece) Own(kOveralls);
    Show(MenuType::equip);

    UI_ItemElement& worn = *driver->Find("Slot0").GetComponent<UI_ItemElement>();
    TapOuterPart(StarOf(worn), worn.GetNode());
    EXPECT_TRUE(driver->IsShown("EquipDetail")) << "worn";
    Press("EquipDetail/Panel/Close");

    UI_ItemElement& inBag = *Menu().list_ui_euipItemElement.CellOf(starred->id)->face;
    TapOuterPart(StarOf(inBag), inBag.GetNode());
    EXPECT_TRUE(driver->IsShown("EquipDetail")) << "in the bag";
    Press("EquipDetail/Panel/Close");

    // A drag that starts on the star moves the bag, and opens nothing.
    ScrollView& bag = *driver->Find("Bag").GetComponent<ScrollView>();
    const float before = bag.ScrollPosition();
    const Vec2 onStar = OuterPart(StarOf(inBag), inBag.GetNode());
    driver->Drag(onStar, onStar + Vec2(0, 400));
    driver->Wait(0.5f);
    EXPECT_GT(bag.ScrollPosition(), before + 100);
    EXPECT_FALSE(driver->IsShown("EquipDetail"));
}

}  // namespace
}  // namespace duskrun
