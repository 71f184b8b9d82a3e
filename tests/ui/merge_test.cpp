/*
 * Tests merging at two levels: the rules that decide whether a piece may serve as material, called
 * directly, and the merge screen, driven by taps. Cases first own their pieces and then open the
 * screen, which lists them as cells. Picked cells fill the base and material slots, and the
 * outcome is read from the bag, the cell states and the weekly merge mission.
 */
#include "equipment_fixture.h"
#include "ui/economy/equipment/merge_rules.h"
#include "ui/economy/equipment/ui_equip_item_merge_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

using CellState = UI_equipItemElement::State;

class MergeTest : public EquipmentTest {
protected:
    static UI_EquipItemMergeManager& Screen() { return *Menu().mUI_EquipItemMergeManager; }
    // For pieces that the screen lists. CellOf gives an empty result for one that it leaves out,
    // so such a check must call CellOf itself.
    static UI_equipItemElement& Cell(const OwnedPiece& piece) {
        return *Screen().list_ui_euipItemElement.CellOf(piece->id);
    }
    // The weekly mission counts merges, which makes it a witness of how many really ran.
    static int Merges() {
        return SaveLoader::Inst->Get_MissionStateData(DataBase::WEEKLYMISSION_SYNTHESIZE)->missionCount;
    }

    void OpenMerge() {
        Show(MenuType::equip);
        driver->Tap("OpenMerge");
        driver->Wait(0.3f);
    }
    void Pick(const OwnedPiece& piece) {
        driver->Tap(Cell(piece).GetNode());
        driver->Wait(0.3f);
    }
};

TEST(MergeRules, TheScreenAndMergeAllDifferOnlyInTheFirstRuleAndInUnknownOnes) {
    // The first two rows hold the difference in the first rule: by hand the material's stars
    // decide, in Merge All the base's. A base with one star and a plain material therefore pass by
    // hand only, and the reverse pair passes in Merge All only. The last row uses an unknown rule,
    // which the screen lets through and Merge All refuses.
    const struct {
        int rule, baseStars;
        S_EquipItemData material;
        bool byHand, byMergeAll;
    } cases[] = {{kAnyWithoutStars, 1, {.itemId = 2}, true, false},
                 {kAnyWithoutStars, 0, {.starLevel = 1}, false, true},
                 {kSameStars, 0, {.itemId = 2}, true, true},
                 {kSameStars, 0, {.starLevel = 1}, false, false},
                 {kSameStars, 0, {.rarity = Rarity::good}, false, false},
                 {kSameStars, 0, {.part = 1}, false, false},
                 {kSameKind, 2, {}, true, true},
                 {kSameKind, 0, {.itemId = 2}, false, false},
                 {kSameKindAndStars, 2, {}, false, false},
                 {kSameKindAndStars, 2, {.starLevel = 2}, true, true},
                 {7, 0, {.rarity = Rarity::good}, true, false}};
    for (const auto& c : cases) {
        // The distance from the start of the table is the row's index, which names a failing row.
        SCOPED_TRACE(&c - cases);
        const S_EquipItemData base{.id = 1, .starLevel = c.baseStars};
        EXPECT_EQ(IsMaterialByHand(base, c.material, c.rule), c.byHand);
        EXPECT_EQ(IsPossibleMergeMaterial(base, c.material, {.requiredType = c.rule}), c.byMergeAll);
    }
}

TEST_F(MergeTest, TheSlotsShowTheSelectionAndNoPieceFillsTwo) {
    Start();
    const OwnedPiece base = Own(kWhistle), a = Own(kWhistle), b = Own(kAmber), spare = Own(kAmber);
    const OwnedPiece rarer = Own(kWhistle, Rarity::good), legend = Own(kWhistle, Rarity::legend),
                     clothes = Own(kOveralls);
    OpenMerge();
    EXPECT_FALSE(Screen().list_ui_euipItemElement.CellOf(legend->id));
    // The order matters: the first piece becomes the base, the rarer one is refused, and a and b
    // fill both material slots. Nothing is left for the spare, which stays ready.
    for (const OwnedPiece& piece : {base, rarer, a, b, spare}) Pick(piece);
    EXPECT_EQ(Cell(rarer).buttonState, CellState::Lock);
    EXPECT_EQ(Cell(spare).buttonState, CellState::MaterialReady);
    EXPECT_FALSE(Cell(clothes).GetNode().IsActive());
    EXPECT_TRUE(driver->IsShown("Ready/Merge"));

    // Taking a out moves b up into the first slot and leaves the second empty. The same tap again
    // therefore removes b, and the merge is no longer offered.
    driver->Tap("Material0");
    EXPECT_EQ(Screen().ui_requiredItems_two[0]->S_equipItemData, b);
    EXPECT_EQ(Cell(a).buttonState, CellState::MaterialReady);
    EXPECT_FALSE(driver->IsShown("Material1"));
    driver->Tap("Material0");
    EXPECT_FALSE(driver->IsShown("Material0"));
    EXPECT_FALSE(driver->IsShown("Ready/Merge"));
    driver->Tap("Base");
    EXPECT_TRUE(driver->IsShown("Guide"));
}

TEST_F(MergeTest, AMergeHappensOnceWhateverIsPressedDuringIt) {
    Start();
    const OwnedPiece base = Own(kWhistle, Rarity::normal, 7), a = Own(kWhistle), b = Own(kAmber);
    // Three equal pieces that Merge All could merge: if it ran during the merge below, the bag and
    // the merge count would show it.
    for (int spare = 0; spare < 3; ++spare) Own(kOveralls);
    OpenMerge();
    for (const OwnedPiece& piece : {base, a, b}) Pick(piece);
    driver->Tap("Ready/Merge");
    // The handlers are called directly, so they must refuse by themselves, whatever covers the
    // buttons.
    Screen().OnClickCallBack_Merge();
    Screen().PushMergeAll();
    Cell(base).OnClickCallBack_AtMerge();
    driver->TapWhenReady("MergeResult/Continue");

    EXPECT_EQ(base->rarity, Rarity::good);
    EXPECT_EQ(base->level, 7);
    // The merged piece, the three spares and one piece that was in the bag from the start.
    EXPECT_EQ(Bag().size(), 5);
    EXPECT_EQ(Merges(), 1);
    driver->Tap("MergeFooter/Back");
    driver->UntilGone("MergeScreen");
    EXPECT_EQ(Menu().list_ui_euipItemElement.Listed().size(), 5);
    EXPECT_TRUE(Screen().pf_Footer->IsActive());
}

TEST_F(MergeTest, MergeAllChainsMergesAndListsOnlyWhatIsLeft) {
    Start();
    for (int copy = 0; copy < 3; ++copy) Own(kOveralls);
    // Nine whistles chain: three merges give three good ones, and a fourth makes a single better
    // one. The good ones in between must not be listed. The three overalls give one good piece,
    // and the two ambers stay as they are.
    for (int copy = 0; copy < 9; ++copy) Own(kWhistle);
    for (int copy = 0; copy < 2; ++copy) Own(kAmber, Rarity::excellent);
    OpenMerge();
    driver->Tap("MergeAll");
    driver->Tap("MergeAllResult/Pieces");
    driver->Step(2);

    std::vector<std::pair<int, Rarity>> shown;
    for (const auto& cell : driver->Find("MergeAllResult").GetComponentsInChildren<UI_ItemElement>()) {
        shown.emplace_back(cell->itm->itemId, cell->itm->rarity);
    }
    EXPECT_THAT(shown, testing::ElementsAre(std::pair(kWhistle, Rarity::better), std::pair(kOveralls, Rarity::good)));
    EXPECT_EQ(Bag().size(), 5);
    driver->Tap("MergeAllResult/Pieces");
    // Nothing mergeable is left, so a second press must not bring up an empty result.
    driver->Tap("MergeAll");
    EXPECT_FALSE(driver->IsShown("MergeAllResult"));
}

}  // namespace
}  // namespace duskrun
