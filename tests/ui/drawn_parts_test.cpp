#include "engine/ui/pointer_dispatcher.h"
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
    /// A point near the top of the open tab's icon, which rises above the footer, over the menu. Every tab's picture
    /// leaves 6 to 15 of its 128 pixels clear above its ink, 8 to 20 units as the open tab's icon is drawn.
    Vec2 AboveIcon(const std::string& tab) {
        const Rect icon = RectTransform::Of(driver->Find(tab + "/Icon")).WorldRect();
        return {icon.min.x + icon.Width() * 0.1f, icon.max.y - 4};
    }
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
        {"StagePicture/Picture", {0.05f, 0.5f}},  // its ink's left edge, inside the panel's rectangle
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

// The open tab's icon rises above the footer and grows, so that the clear top of its picture lies over the menu: there
// the menu answers, a tap and a drag alike, and the tab only where the icon's ink shows.
TEST_F(DrawnPartsTest, TheClearMarginAboveTheOpenTabsIconLeavesTheMenuBehindItToAnswer) {
    Start({.clearedStages = 3});
    DismissPopups(*driver);
    for (const std::string tab : {"ShopTab", "EquipTab", "ChallengeTab", "TalentTab"}) {
        Press(tab);
        driver->Wait(0.6f);  // the icon has risen
        EXPECT_NE(PointerDispatcher::PressTarget(AboveIcon(tab)), &driver->Find(tab)) << tab;
    }

    Press("ShopTab");
    driver->Wait(0.6f);
    const Vec2 margin = AboveIcon("ShopTab");
    ScrollView& list = *driver->Find("ShopMenu/Shelves").GetComponent<ScrollView>();
    const Rect pack = RectTransform::Of(driver->Find("Gems1")).WorldRect();
    list.SetScrollPosition(list.ScrollPosition() + margin.y - pack.Center().y);
    driver->Step(2);
    ASSERT_TRUE(RectTransform::Of(driver->Find("Gems1")).WorldRect().Contains(margin));
    const int gems = Gems();
    driver->TapAt(margin);
    driver->Wait(0.5f);
    EXPECT_GT(Gems(), gems) << "a tap in the margin takes the pack of gems behind it";
    CloseItems();

    const float scrolled = list.ScrollPosition();
    driver->Drag(margin, margin + Vec2(0, 400));
    driver->Wait(0.5f);
    EXPECT_GT(list.ScrollPosition(), scrolled + 100) << "a drag from the margin scrolls the shop";
    EXPECT_FALSE(driver->IsShown("ItemsObtained"));

    // Where the icon's ink shows, above the footer as on it, the tab answers.
    const Rect icon = RectTransform::Of(driver->Find("ShopTab/Icon")).WorldRect();
    for (const float y : {195.0f, icon.Center().y}) {
        EXPECT_EQ(PointerDispatcher::PressTarget({icon.Center().x, y}), &driver->Find("ShopTab")) << y;
    }
}

}  // namespace
}  // namespace duskrun
