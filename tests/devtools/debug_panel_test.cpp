/*
 * Opens the developer panel during a battle and checks that its buttons and fields act on the
 * running hero, the run or the save. Open starts the driver with the developer switch on, enters a
 * run and brings up the panel; OpenOncePlaying repeats the last part after a button has reloaded
 * the scene. The capture tests look at the files written to a temporary folder.
 */
#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_power_manager.h"
#include "battle/run/in_game_mission_manager.h"
#include "cheat_test.h"
#include "data/data_base.h"
#include "engine/core/files.h"
#include "persistence/save_loader.h"
#include "services/scene_names.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

namespace fs = std::filesystem;

class DebugPanel : public CheatTest {
protected:
    void Open(const RunSetup& setup = {}) {
        driver.emplace(
            DriverOptions{.settings = {.dataDir = folder.Path() / "data", .scene = kBattleScene, .dev = true}});
        EnterRun(*driver, setup);
        OpenOncePlaying();
    }
    void OpenOncePlaying() {
        UntilPlayBegins(*driver);
        EmptyTheField();
        driver->Tap("OpenDebugPanel");
        Wait(0.5f);
    }
    /// Presses a button that reloads the scene, with a snapshot waiting to be resumed.
    void Jump(const std::string& button) {
        // The reference turns empty when the reload destroys the old watcher, which is the sign to
        // wait for. The count of 77 goes into the snapshot, so a resumed run would show it, while
        // a new run starts at 0.
        const Ref<GameWatcher> old = Watcher();
        old->killCount = 77;
        old->SaveTemporary();
        Press(button);
        Until([&] { return !old; });
        OpenOncePlaying();
        EXPECT_EQ(Watcher().killCount, 0) << "the old run was resumed";
    }
    // Adds up levels over the whole lists, so a test can check how many were handed out without
    // knowing which skill or power-up received them.
    static std::pair<int, int> SkillAndPowerUpLevels() {
        std::pair<int, int> sums;
        for (const auto& skill : Hero().mPlayer_AttackManager->list_attackUnitSetting) sums.first += skill.skillLevel;
        for (const auto& power : Hero().mPlayer_PowerManager->list_powerUpElementData_Load)
            sums.second += power.ingameLevel;
        return sums;
    }

    TemporaryFolder folder;
};

TEST_F(DebugPanel, IsNotThereWithoutTheSwitch) {
    Start();
    EXPECT_FALSE(driver->IsShown("DeveloperTools"));
    EXPECT_FALSE(driver->IsShown("DebugOptions"));
}

TEST_F(DebugPanel, ALevelJumpSpendsItsLevelsAndOutlastsTheUpgrades) {
    Open();
    // Copies of the sums from before the jump; the buttons below are measured against them.
    const auto [skills, powerUps] = SkillAndPowerUpLevels();
    Press("Level20");
    EXPECT_EQ(SkillAndPowerUpLevels(), std::pair(skills + 9, powerUps + 9));
    Press("Level99");
    EXPECT_EQ(Hero().mPlayer_LevelCont->Level, 99);
    // The jump to 99 must carry on after the last power-up is used up, not wait for a choice that
    // can no longer be offered.
    EXPECT_TRUE(Hero().mPlayer_PowerManager->Get_EnhancableIDs(false).empty());

    Press("ToBoss");
    EXPECT_EQ(Hero().status_attack, 5000);
    EXPECT_TRUE(InGame_MissionManager::Inst->isClear);
}

TEST_F(DebugPanel, FieldsTakeNumbersAndRefuseTheRest) {
    Open();
    Enter("AttackField", "321");
    Press("SetAttack");
    // Empty text, trailing letters and a number too large for an int must each leave the 321 set
    // before.
    for (const char* bad : {"", "12x", "99999999999"}) {
        Enter("AttackField", bad);
        Press("SetAttack");
        EXPECT_EQ(Hero().status_attack, 321) << bad;
    }
    Enter("HpField", "654");
    Press("SetHp");
    EXPECT_EQ(Hero().mPlayer_HP->Get_RestHP(), 654);
    Enter("TalentField", "3");
    Press("SetTalent");
    // This value is read from the save, unlike attack and health, which are read from the hero.
    EXPECT_EQ(SaveLoader::Inst->Player().SPTalentLevel, 3);

    Enter("TimerField", "42.5");
    Press("SetTimer");
    for (const char* bad : {"nan", "1e30"}) {
        Enter("TimerField", bad);
        Press("SetTimer");
    }
    // The refused texts leave the timer near 42.5. The battle clock keeps running while the fields
    // are typed, so the check accepts 42 to 44.
    EXPECT_NEAR(Watcher().gameTimer, 43, 1);
    // An empty timer field counts as zero, whereas an empty attack field is refused.
    Enter("TimerField", "");
    Press("SetTimer");
    EXPECT_LT(Watcher().gameTimer, 1);

    Enter("StageField", "77");
    Press("LoadStage");
    EXPECT_FALSE(Watcher().IsPlayStopped());
}

TEST_F(DebugPanel, EveryJumpStartsANewRunWithTheStagesStats) {
    Open();
    Jump("Stage101");
    EXPECT_EQ(Watcher().stageNumber, 101);

    Enter("StageField", "2");
    Jump("LoadStage");
    EXPECT_EQ(Watcher().stageNumber, 2);

    Jump("Challenge1");
    EXPECT_EQ(Watcher().challengeLevel, 1);
    EXPECT_EQ(Hero().status_attack, DataBase::Inst->mSO_DEBUG_PlayerParameter.Get_PlayerParameter(2)->attack);
}

TEST_F(DebugPanel, TheEquipmentCheatWearsTheNewPiece) {
    Open();
    // A reference to the live list, so the sizes below show each change at once.
    const auto& pieces = SaveLoader::Inst->Player().S_EquipItemDatas;
    Enter("EquipId", "9876");
    Press("Equip");
    EXPECT_EQ(pieces.size(), 1u);

    Enter("EquipId", "0");
    Press("Epic");
    Press("Equip");
    Wait(0.5f);
    ASSERT_EQ(pieces.size(), 2u);
    // Compares both ways: the epic piece must be worn, and any piece of another rarity must have
    // been taken off.
    for (const auto& piece : pieces) EXPECT_EQ(piece->isEquiped, piece->rarity == Rarity::epic);
}

TEST_F(DebugPanel, TheOtherButtonsChangeTheBattle) {
    Open();
    // Goes through the skill table itself, so a skill added there without a button or an effect
    // makes the test fail.
    for (const SO_SkillParameter& skill : DataBase::Inst->mSO_DB_Skill.skills) {
        Press(fmt::format("Raise{}", skill.skillIndex));
        Wait(0.5f);
        const auto* record = Hero().mPlayer_AttackManager->Get_AttackUnitSettingData(skill.skillIndex);
        EXPECT_TRUE(record && record->skillLevel > 0) << skill.skillIndex;
    }
    for (const char* button : {"Raise100", "Bomb", "OneHp", "Vibrate", "Anim15", "ReloadTables", "Rate2"})
        Press(button);
    EXPECT_EQ(SkillAndPowerUpLevels().second, 1);
    EXPECT_EQ(Hero().mPlayer_HP->Get_RestHP(), 1);
    EXPECT_EQ(Time::Scale(), 2);

    // The frame counter must go on counting while game time stands still. The wait of 1.1 seconds
    // covers a full second, and the limits of that second may cut off one frame, hence 59 or 60.
    Time::SetScale(0);
    Wait(1.1f);
    EXPECT_THAT(driver->TextOf("Fps"), testing::AnyOf("59 fps", "60 fps"));
}

TEST_F(DebugPanel, ACaptureMakesItsFolderAndSurvivesAFailedWrite) {
    Open();
    // The panel is closed first, so this test covers a capture of the battle alone.
    driver->Tap("DebugPanel/Panel/Close");
    const fs::path captures = folder.Path() / "Capture";
    driver->Tap("Capture");
    driver->Step();
    const fs::path file = *fs::directory_iterator(captures);
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("20260303-[0-9]{6}-[0-9]{3}\\.png"));
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // skips the first byte.
    EXPECT_EQ(ReadFile(file).substr(1, 3), "PNG");

    // Puts a plain file where the capture folder should be, so the next write has to fail. The
    // picture is moved out first because remove refuses a folder that is not empty, and then it
    // takes the folder's name.
    fs::rename(file, folder.Path() / "blocker");
    fs::remove(captures);
    fs::rename(folder.Path() / "blocker", captures);
    int errors = 0;
    const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    driver->Tap("Capture");
    driver->Step();
    EXPECT_EQ(errors, 1);
}

TEST_F(DebugPanel, TheCaptureButtonLiesOverTheOpenPanelAndOutOfItsPicture) {
    Open();
    const fs::path captures = folder.Path() / "Capture";
    driver->Tap("Capture");
    // The tap only hides the button; the picture is written during the next step, and the button
    // returns within two more. The panel stays open throughout.
    EXPECT_FALSE(driver->IsShown("Capture")) << "the button would cover the panel's edge in the picture";
    driver->Step();
    EXPECT_FALSE(fs::is_empty(captures));
    driver->Step();
    driver->Step();
    EXPECT_TRUE(driver->IsShown("Capture"));
    EXPECT_TRUE(driver->IsShown("DebugPanel/Panel"));
}

}  // namespace
}  // namespace duskrun
