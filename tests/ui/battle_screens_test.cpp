/*
 * Plays short runs and checks the screens laid over the battle: skill cards, pause, chests,
 * revival, briefing, result, boss bar, chest pointers and damage numbers. Each test first starts a
 * run, then brings a screen up through the hero, the watcher or the hub, and answers it with taps
 * from the driver or direct calls. Steps and waits come between a cause and its check, because the
 * screens open, animate and close over several frames. Several tests also check the time scale,
 * which must stay at 0 while a screen still waits for an answer.
 */
#include "battle/field/camera_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_power_manager.h"
#include "battle/run/in_game_mission_manager.h"
#include "data/data_base.h"
#include "drive/scene_search.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "persistence/save_loader.h"
#include "services/device_info.h"
#include "skills/player_attack_manager.h"
#include "support/battle_test.h"
#include "support/outer_part.h"
#include "ui/battle/ui_boss_hp.h"
#include "ui/battle/ui_damage_controller.h"
#include "ui/battle/ui_level_up.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_pause.h"
#include "ui/battle/ui_result.h"
#include "ui/battle/ui_treasure_open_mod.h"
#include "ui/battle/ui_tresure_guide_manager.h"
#include "ui/widgets/ui_item_element.h"

namespace duskrun {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Lt;

class BattleScreensTest : public BattleTest {
protected:
    static UI_Manager& Hub() { return *UI_Manager::Inst; }
    // Grants just the experience that the next level requires, waits for the level-up screen, and
    // answers the skill ids of the active cards in slot order. It leaves the screen open, so the
    // caller has to close it before asking for cards again.
    std::vector<int> OpenCards() {
        Hero().mPlayer_LevelCont->ExpGet(Hero().mPlayer_LevelCont->requiredExp);
        driver->Until("LevelUp");
        std::vector<int> ids;
        for (const auto& card : Hub().mUI_LevelUp->array_skillContents) {
            if (card->GetNode().IsActive()) ids.push_back(card->skillIndex);
        }
        return ids;
    }
    /// Answers the chest's coins.
    int OpenChest() {
        Wait(1.2f);
        // Read before the tap that opens the chest, so it is the amount the screen has already
        // settled on, to be compared later with what the run was paid.
        const int coins = Hub().mUI_TreasureOpenMod->getCoin;
        driver->Tap("OpenChest");
        driver->TapWhenReady("TreasureOK");
        return coins;
    }
    // Starts a new run, sets the purse, kills the hero and taps the paid revival. The caller finds
    // out from the purse and the hero whether it was granted.
    void DieWith(int gems, int revivalCoins) {
        StartQuiet();
        // The call takes a difference, not a total, so what is held is subtracted first: with 30
        // gems held and 80 wanted it passes 50.
        SaveLoader::Inst->Save_FreeGemChange(gems - SaveLoader::Inst->Get_FreeGemData(), true);
        SaveLoader::Inst->Save_RevivalCoinChange(revivalCoins);
        Hurt(1000);
        driver->Until("Revival");
        Wait(0.5f);
        driver->Tap("RevivePay");
        Wait(1);
    }
};

TEST_F(BattleScreensTest, CardsAreAttacksAtFirstEvolutionsLeadAndTheCureComesLast) {
    StartQuiet();
    EXPECT_THAT(OpenCards(), Each(Lt(100)));
    // Ends this choice through the hub instead of by a tap on a card, so that the next OpenCards
    // can wait for a newly opened screen.
    Hub().UI_LevelUpContent_FinCall_Restart(0);
    Wait(0.2f);

    // Narrows the offer to one card. With room for a single attack no second one can be offered,
    // and ids 100 to 111 are raised to 5, so just skill 0 is left. Once that card has been taken
    // nothing is left to raise, and the next offer is the cure, id 999, alone.
    Hero().mPlayer_AttackManager->skillMaxCount = 1;
    Give(0, 3);
    for (int powerUp = 100; powerUp < 112; ++powerUp) Give(powerUp, 5);
    EXPECT_THAT(OpenCards(), ElementsAre(0));
    driver->TapWhenReady("Card0");
    Wait(0.2f);

    Hero().mPlayer_HP->Hp = 1;
    EXPECT_THAT(OpenCards(), ElementsAre(999));
    driver->TapWhenReady("Card0");
    // The cure adds 0.3 of the maximum to what is left: with a maximum of 100, a hero at 1 would
    // end at 31.
    EXPECT_FLOAT_EQ(Hero().mPlayer_HP->Hp, 1 + 0.3f * Hero().mPlayer_HP->Hp_max);
}

TEST_F(BattleScreensTest, TimeStaysStoppedUntilTheLastScreenHasClosed) {
    StartQuiet();
    // Two choices are due, so the first card leads to a second choice instead of back to play.
    Hub().mUI_LevelUp->Set_SkillGetCount(2);
    OpenCards();
    driver->TapWhenReady("Card0");
    // Tapped straight after the first card, with no wait, so that the pause and the second choice
    // are up together. Continue then closes the pause alone, and the scale must stay 0 until the
    // last card is taken.
    driver->Tap("Header/Pause");
    driver->Until("LevelUp");
    driver->TapWhenReady("Continue");
    EXPECT_EQ(Time::Scale(), 0);
    driver->TapWhenReady("Card0");
    Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(driver->IsShown("LevelUp"));
}

// Where the tag stands out above its card, between two cards, it picks the card that it is on.
TEST_F(BattleScreensTest, TheNewTagPicksItsCard) {
    StartQuiet();
    const std::vector<int> offered = OpenCards();
    // The tap falls between the first two cards, so there have to be two.
    ASSERT_GE(offered.size(), 2u);
    const auto levelOf = [](int skill) {
        return Hero().mPlayer_AttackManager->Get_AttackUnitSettingData(skill)->skillLevel;
    };
    ASSERT_TRUE(driver->IsShown("Card1/New"));
    const int level = levelOf(offered[1]);
    driver->Until([&] { return driver->CanTap("Card1"); }, "the cards' entrance");
    driver->Wait(0.5f);
    driver->TapAt(OuterPart(driver->Find("Card1/New"), driver->Find("Card1")));
    Wait(0.5f);
    EXPECT_FALSE(driver->IsShown("LevelUp"));
    // A rise in the second card's own skill shows that the tap reached that card and not its
    // neighbour; the closed screen alone would not tell them apart.
    EXPECT_EQ(levelOf(offered[1]), level + 1);
}

TEST_F(BattleScreensTest, ThePauseShowsTheVersionInEnglishInEveryLanguage) {
    StartQuiet();
    // Set before the pause opens, so that its text is filled in under Japanese. The check is an
    // EXPECT, which lets the test go on to the Reset even when the text differs.
    Localization::SetLanguage(Localization::kJapanese);
    driver->Tap("Header/Pause");
    driver->Until("Continue");
    EXPECT_EQ(Hub().mUI_Pause->tmp_version->GetText(), std::string("Version:") + DeviceInfo::kAppVersion);
    Localization::Reset();
}

TEST_F(BattleScreensTest, InJapaneseTheFloorMissionReadsAsInEnglish) {
    StartQuiet();
    InGame_MissionManager& mission = *InGame_MissionManager::Inst;
    Localization::SetLanguage(Localization::kJapanese);
    mission.ProgressMission(1, false);
    // One enemy has been counted. The title keeps the full number while the remainder drops: for a
    // mission of 30 they read 30 and 29.
    const int left = mission.currentMissionData.requireCount - 1;
    const std::pair<Text*, std::string> shown[] = {
        {mission.otherText.Get(), fmt::format("Floor {}", Watcher().floorNumber)},
        {mission.titleText.Get(), fmt::format("Beat {} enemies before time's up!", left + 1)},
        {mission.targetNumText.Get(), fmt::format("({} remain)", left)},
    };
    for (const auto& [text, expected] : shown) EXPECT_EQ(text->GetText(), expected);
    Localization::Reset();
}

TEST_F(BattleScreensTest, TwoChestsInOneFrameOpenOneAfterTheOther) {
    StartQuiet();
    // Both requests come before any step, so the second finds the first still waiting. Neither may
    // be lost or shown over the other: the scale is still 0 after the first chest is closed, and
    // the run's coins must equal the sum of both.
    Hub().UI_TreasureOpen_activate(false);
    Hub().UI_TreasureOpen_activate(false);
    const int first = OpenChest();
    EXPECT_EQ(Time::Scale(), 0);
    const int second = OpenChest();
    EXPECT_GE(std::min(first, second), 110);
    EXPECT_EQ(Watcher().getCoin, first + second);
    EXPECT_GE(Hero().mPlayer_AttackManager->Get_AttackUnitSettingData(0)->skillLevel, 3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleScreensTest, TheReviveTakesACoinBeforeGemsAndRunsOutWithoutEither) {
    // The three deaths cover the three outcomes. With 2 coins and 80 gems a coin goes and the gems
    // stay. With no coin 50 gems go, 80 to 30. With 30 gems the price cannot be met, so nothing is
    // taken and the run goes on to its result.
    DieWith(80, 2);
    EXPECT_EQ(std::pair(SaveLoader::Inst->Get_FreeGemData(), SaveLoader::Inst->Get_RevivalCoinData()),
              std::pair(80, 1));
    EXPECT_FALSE(Hero().IsDead());

    DieWith(80, 0);
    EXPECT_EQ(SaveLoader::Inst->Get_FreeGemData(), 30);
    EXPECT_FALSE(Hero().IsDead());

    DieWith(30, 0);
    driver->Until("ResultOK", 15);
    EXPECT_EQ(SaveLoader::Inst->Get_FreeGemData(), 30);
    EXPECT_THAT(driver->TextOf("Reached"), testing::HasSubstr("1F - 0/"));
}

TEST_F(BattleScreensTest, TheReviveCountdownKeepsToTheWallClockOnASlowPhone) {
    StartQuiet();
    Hurt(1000);
    driver->Until("Revival");
    Wait(0.5f);
    driver->GetClock().frameSeconds = 0.5f;  // two frames a second, each far longer than play may take in one step
    // By the end of this wait the screen has been up for about 5 seconds by the clock. A countdown
    // fed with the shortened play steps would lag far behind and miss the half second allowed
    // below.
    Wait(4.5f);
    // Back to short frames, so that the last half second is looked at many times and not in a
    // single step.
    driver->GetClock().frameSeconds = 1.0f / 60;
    Until([] { return Watcher().currentGameState == GameWatcher::GameState::GameOver; }, 0.5f);
}

TEST_F(BattleScreensTest, TheChallengeBriefingFitsItsPanelToTheRowsThatApply) {
    std::vector<size_t> rowCounts;
    std::vector<float> topBands, bottomBands;
    for (int level = 1; level <= 3; ++level) {
        Start({.stage = 2, .challengeLevel = level});
        driver->Until("ChallengeBriefing/Panel/StartRun");
        std::vector<Rect> rows;
        // Rows that do not apply are still found by name but are inactive; counting them would
        // hide the difference between the levels.
        for (Node* row : NodesNamed("ChallengeBriefing/Panel/Modifiers/Modifier"))
            if (row->IsActive()) rows.push_back(RectTransform::Of(*row).WorldRect());
        const Rect panel = RectTransform::Of(driver->Find("ChallengeBriefing/Panel")).WorldRect();
        const Rect start = RectTransform::Of(driver->Find("ChallengeBriefing/Panel/StartRun")).WorldRect();
        // The bands below use the first and last row, which an empty list does not have.
        ASSERT_FALSE(rows.empty());
        rowCounts.push_back(rows.size());
        // The gap above the first row and the gap between the last row and the button. If the
        // panel kept one height for 2, 3 and 4 rows, a gap would change by whole rows from level
        // to level, far more than the 1 unit allowed.
        topBands.push_back(panel.max.y - rows.front().max.y);
        bottomBands.push_back(rows.back().min.y - start.max.y);
    }
    EXPECT_THAT(rowCounts, ElementsAre(2, 3, 4));
    EXPECT_THAT(topBands, Each(testing::FloatNear(topBands.front(), 1)));
    // Above 0 as well, so that the last row does not run into the button.
    EXPECT_THAT(bottomBands, Each(testing::AllOf(testing::FloatNear(bottomBands.front(), 1), testing::Gt(0))));
}

TEST_F(BattleScreensTest, FoundEquipmentShowsItsOwnSlot) {
    StartQuiet();
    // Replaces the whole list of finds, so that the result has this one piece and it lies in cell
    // 0. Piece 301 must show the icon of type 3.
    Watcher().list_GetEquipData = {std::make_shared<S_EquipItemData>(S_EquipItemData{.itemId = 301, .level = 1})};
    Hub().GameClearUI_Avtivate();
    driver->Until("ResultOK");
    const UI_ItemElement& cell = *Hub().mUI_Result->list_getItemUIElements.at(0);
    EXPECT_EQ(cell.image_euipTypeIcon->sprite, DataBase::Inst->mSO_UI_EquipType.Get_EquipType(3));
    EXPECT_EQ(cell.tmp_level->GetText(), "Lv.1");
}

TEST_F(BattleScreensTest, TheBossBarFollowsTheFirstOfTwoAndThenTheOther) {
    StartQuiet();
    const Image& bar = *Hub().mUI_BossHP->slider_bossHP;
    Hub().BossHP_Initialize(201);
    Hub().BossHP_Initialize(202);
    // The second boss is hurt while the bar still follows the first, so the bar must stay full.
    Hub().BossHP_Mod(202, 0.5f);
    Wait(0.5f);
    EXPECT_EQ(bar.fillAmount, 1);
    // The first boss falls and the second changes in the same frame. The bar has to turn to 202
    // and arrive at its 0.25, not stay at the 0 of 201.
    Hub().BossHP_Mod(201, 0);
    Hub().BossHP_Mod(202, 0.25f);
    Wait(0.5f);
    EXPECT_EQ(bar.fillAmount, 0.25f);
}

TEST_F(BattleScreensTest, NumbersAreColouredByStrengthAndPointersFindChestsOutOfView) {
    StartQuiet();
    const UI_DamageController& numbers = *Hub().mUI_DamageController;
    // 149 and 150 lie on either side of the step from white to yellow.
    const std::pair<int, Color> colours[] = {{149, numbers.color_white},
                                             {150, numbers.color_yellow},
                                             {200, numbers.color_orange},
                                             {350, numbers.color_red},
                                             {500, numbers.color_purple}};
    for (const auto& [damage, colour] : colours) EXPECT_EQ(numbers.GetTextColor(damage, false), colour) << damage;

    Node& chest = Node::Create("Chest");
    chest.SetPosition({0, 200});
    const auto release = Hub().mUI_TresureGuideManager->TresureGuide_Set(chest);
    driver->Step();
    // The chest is far above the view, so the pointer stops at 1920 - 350 - 75 = 1495 instead of
    // following it up.
    EXPECT_NEAR(driver->Find("ChestPointer/Look").Position().y, 1920 - 350 - 75, 1);
    chest.SetPosition({0, 3});
    driver->Step();
    EXPECT_FALSE(driver->IsShown("ChestPointer/Look"));
}

TEST_F(BattleScreensTest, ANumberThatHasFadedIsShownAgainTheFirstFreeFirst) {
    StartQuiet();
    UI_DamageController& numbers = *Hub().mUI_DamageController;
    const auto& pool = numbers.list_damageUIPool;
    // Answers slots, not a count, because the test is about which number is taken next as well as
    // how many.
    const auto inUse = [&] {
        std::vector<std::size_t> used;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (!pool[i]->isReusable) used.push_back(i);
        }
        return used;
    };
    const std::size_t made = pool.size();
    // More hits at once than the pool holds: it grows, and no number shows two hits.
    for (std::size_t i = 0; i < made + 3; ++i) numbers.DamageUI_Activate_AtWorldSpace(10, {0, 0}, false);
    ASSERT_EQ(pool.size(), made + 3);
    EXPECT_EQ(inUse().size(), made + 3);

    Until([&] { return inUse().empty(); });
    numbers.DamageUI_Activate_AtWorldSpace(10, {0, 0}, false);
    numbers.DamageUI_Activate_AtWorldSpace(10, {0, 0}, false);
    EXPECT_EQ(inUse(), (std::vector<std::size_t>{0, 1}));
    // Put away out of order, the first free comes back first.
    pool[0]->NotActivate_ToReuse();
    numbers.DamageUI_Activate_AtWorldSpace(10, {0, 0}, false);
    numbers.DamageUI_Activate_AtWorldSpace(10, {0, 0}, false);
    // Slot 1 was still in use when slot 0 was put away, so the two new hits took 0 and then 2.
    EXPECT_EQ(inUse(), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(pool.size(), made + 3);
}

TEST_F(BattleScreensTest, ANumberFollowsItsOwnTimingsAndStaysWithoutItsAnimation) {
    StartQuiet();
    UI_DamageController& numbers = *Hub().mUI_DamageController;
    const auto& pool = numbers.list_damageUIPool;
    // Fading in, idling and fading out take 1 s each, 3 s in all. The number must therefore be in
    // use at 1.5 s and free at 3.5 s.
    const SO_Ani_DamageUI slow{.time_feedIn = 1, .time_idlingDuration = 1, .length_moveY = 1, .time_feedOut = 1};
    numbers.DamageUI_Activate_AtWorldSpace(10, {0, 0}, false);
    ASSERT_FALSE(pool.at(0)->isReusable);
    pool[0]->mSO_Ani_DamageUI = &slow;
    Wait(1.5f);
    EXPECT_FALSE(pool[0]->isReusable) << "the game's own timings would have put it away after 0.7 s";
    Wait(2);
    EXPECT_TRUE(pool[0]->isReusable);

    // The same number is shown again without its script. After 5 s, longer than the whole 3 s
    // above, it is still up, at full alpha and size, so nothing of the earlier fade may remain on
    // it.
    pool[0]->isAnimateScript = false;
    numbers.DamageUI_Activate_AtWorldSpace(10, {0, 0}, false);
    Wait(5);
    EXPECT_FALSE(pool[0]->isReusable);
    EXPECT_EQ(pool[0]->tmp_damage->color.a, 1);
    EXPECT_EQ(pool[0]->tmp_damage->GetNode().LocalScale(), Vec2(1, 1));
}

TEST_F(BattleScreensTest, ANumberOutOfViewIsPosedForItsAgeWhenSeenAndPutAwayInTime) {
    StartQuiet();
    UI_DamageController& numbers = *Hub().mUI_DamageController;
    const auto& pool = numbers.list_damageUIPool;
    struct Pose {
        float alpha;
        Vec2 scale;
        Vec2 place;
        // Compares exactly, with no tolerance: a pose worked out late has to equal the one reached
        // frame by frame.
        bool operator==(const Pose&) const = default;
    };
    const auto poseOf = [](const UI_DamageContent& number) {
        const Node& text = number.tmp_damage->GetNode();
        return Pose{number.tmp_damage->color.a, text.LocalScale(), text.LocalPosition()};
    };
    // The activation returns nothing, so the first free slot is looked up beforehand, relying on
    // the pool's first-free order. An index survives the pool's growth, where an iterator might
    // not; with no slot free it names the one about to be added.
    const auto show = [&](Vec2 point) -> UI_DamageContent& {
        const auto taken = std::ranges::find_if(pool, [](const auto& number) { return number->isReusable; });
        const auto slot = static_cast<std::size_t>(taken - pool.begin());
        numbers.DamageUI_Activate_AtWorldSpace(10, point, false);
        return *pool.at(slot);
    };

    // One in view, watched frame by frame until it is put away.
    const Rect view = Camera::Main()->ViewRect();
    UI_DamageContent& watched = show(view.Center());
    std::vector<Pose> poses;
    while (!watched.isReusable) {
        driver->Step();
        // poses[i] is the pose after i + 1 steps, and the last entry belongs to the step that put
        // the number away, so the size is the lifetime in steps.
        poses.push_back(poseOf(watched));
    }
    const std::size_t frames = poses.size();
    ASSERT_GT(frames, 20u);

    // Two far out of view. Halfway, the camera jumps to the first after the numbers' update, as a shake or a quick
    // follow could move it; the other stays out of view to its end.
    const Vec2 far = view.Center() + Vec2(0, 20 * view.Size().y);
    UI_DamageContent& found = show(far);
    UI_DamageContent& unseen = show(view.Center() - Vec2(0, 20 * view.Size().y));
    const std::size_t half = frames / 2;
    // Runs half - 1 steps, and the step after the camera is set makes it half. With 42 frames that
    // is 20 + 1 = 21 steps, which matches poses[20].
    for (std::size_t i = 1; i < half; ++i) driver->Step();
    Node& spot = Node::Create("Spot");
    spot.SetPosition(far);
    CameraRig& rig = *CameraManager::Inst->playerCamera;
    // Without a confiner or damping the rig reaches its target within the one step below, instead
    // of being held back or easing towards it.
    rig.confiner = nullptr;
    rig.damping = 0;
    rig.target = spot;
    driver->Step();
    ASSERT_TRUE(Camera::Main()->ViewRect().Contains(far));
    EXPECT_TRUE(poseOf(found) == poses[half - 1]) << "the pose of its age in view";

    // Brings the total to one step short of the lifetime, 21 + 20 = 41 of 42, where the unseen
    // number must still be in use. The next step must free it, just as it freed the watched one.
    for (std::size_t i = half + 1; i < frames; ++i) driver->Step();
    EXPECT_FALSE(unseen.isReusable);
    driver->Step();
    EXPECT_TRUE(unseen.isReusable);
    EXPECT_FALSE(unseen.GetNode().IsActiveSelf());
    EXPECT_TRUE(found.isReusable);
}

}  // namespace
}  // namespace duskrun
