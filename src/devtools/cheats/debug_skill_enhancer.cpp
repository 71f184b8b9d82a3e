/*
 * Carries out the panel's actions on the battle's shared managers and on the save. A stage jump
 * keeps a fixed order: BeginJump resets the managers, the chosen stage goes into the save,
 * JumpWithStatsOf looks up that stage's debug stats, and StartNewRun reloads the current scene.
 * The stats outlive the reload on a Debug_PlayerParaSetter, and the next panel's ApplyCarriedStats
 * puts them on the hero. StageLevelSet goes straight to StartNewRun, so stats carried from an
 * earlier jump stay in force.
 */
#include "devtools/cheats/debug_skill_enhancer.h"

#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "battle/items/item_generator.h"
#include "battle/run/in_game_mission_manager.h"
#include "data/data_base.h"
#include "devtools/cheats/typed_number.h"
#include "enemies/enemy_generator.h"
#include "engine/task/wait.h"
#include "engine/ui/text_field.h"
#include "framework/random.h"
#include "persistence/save_loader.h"
#include "services/haptics.h"
#include "skills/attack_cont.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr double kReadoutSeconds = 0.5;
constexpr int kStrongStat = 5000;
constexpr int kStrongLevel = 40;
constexpr Vec2 kBombOffset{0, 10};
constexpr int kBeforeEquippingMs = 250;
constexpr int kBeforeReloadMs = 1000;

Player_Manager& Hero() { return *Player_Manager::Inst; }

/// Raises so many random skills or power-ups, or as many as can still grow.
template <class Manager>
void RaiseAtRandom(Manager& manager, void (Manager::*raise)(int), int times) {
    for (int i = 0; i < times; ++i) {
        // Fetched anew each round, because a raise can take an id off the list of those that can
        // still grow.
        const std::vector<int> ids = manager.Get_EnhancableIDs(false);
        if (ids.empty()) return;
        // The upper end is exclusive: three ids give an index from 0 to 2. The empty check above
        // keeps the range from having no members.
        const int id = ids[Random::Range(0, static_cast<int>(ids.size()))];
        (manager.*raise)(id);
        UI_Manager::Inst->UI_LevelUpIconSet(id);
    }
}

}  // namespace

void Debug_SkillEnhancer::OnCreate() {
    // Starts the first readout window here. Left at 0, it would stretch back to the clock's own
    // zero and give a wrong first reading.
    prevTime = Clock::Current().RealSeconds();
    obj_activateButton->SetActive(DebugButton_ForceON);
    GetNode().SetActive(DebugButton_ForceON);
}

void Debug_SkillEnhancer::OnUpdate() {
    ++frameCount;
    const double now = Clock::Current().RealSeconds();
    // Frames are counted until the window is at least half a second long, then divided by its true
    // length: 31 frames in 0.52 s give 59.6, shown as 59 because the cast drops the fraction.
    if (now - prevTime < kReadoutSeconds) return;
    tmp_FPS->SetText(fmt::format("{0} fps", static_cast<int>(frameCount / (now - prevTime))));
    frameCount = 0;
    prevTime = now;
}

Task<> Debug_SkillEnhancer::ApplyCarriedStats() {
    // The carrier is created by the first jump to a numbered stage, so without such a jump there
    // is nothing to apply.
    if (!Debug_PlayerParaSetter::Inst) co_return;
    // The hero's stats are written only once the battle is running, not while the new scene is
    // still being set up.
    co_await WaitUntil([] { return GameWatcher::Inst->currentGameState == GameWatcher::GameState::InGaming; });
    const auto& stats = Debug_PlayerParaSetter::Inst->playerParameter;
    // A carrier without stats means that the stage has no row in the debug table. The hero then
    // keeps the normal values.
    if (!stats) co_return;
    PlayerStatus_AttackMod(stats->attack);
    PlayerStatus_HPMod(static_cast<float>(stats->hp));
    Hero().status_reduceDamage = stats->reduceDamage;
    Hero().status_curePlus = stats->cure;
}

void Debug_SkillEnhancer::TestVibration() {
    Haptics::MediumImpact();
    Log("Vibration - Mid -");
}

void Debug_SkillEnhancer::AnimFps_Set(int setMaxFPS) { EnemyGenerator::Inst->FPS_High = setMaxFPS; }

void Debug_SkillEnhancer::TimeRateChange(float rate) {
    GameWatcher::Inst->TimeRateChange(rate);
    GameWatcher::Inst->TimeScaleChange(1);
}

void Debug_SkillEnhancer::SO_Reload() { DataBase::Inst->LoadData(); }

void Debug_SkillEnhancer::EquipSkillEnhance(int skillIndex) {
    Hero().mPlayer_AttackManager->DEBUG_SkillLevelUp(skillIndex);
}

void Debug_SkillEnhancer::SupportSkillEnhance(int skillIndex) {
    Hero().mPlayer_PowerManager->DEBUG_PowerUp(skillIndex);
}

void Debug_SkillEnhancer::PlayerPowerUp() {
    PlayerStatus_AttackMod(kStrongStat);
    PlayerStatus_HPMod(kStrongStat);
    PlayerLevel_Set(kStrongLevel);
}

void Debug_SkillEnhancer::PlayerStatus_AttackMod(int attack) {
    // Stored before the loop, so that each attack controller reworks its parameters from the new
    // value.
    Hero().status_attack = attack;
    for (const auto& controller : Hero().mPlayer_AttackManager->list_IAttackCont) controller->LevelUpParameter_Mod();
}

void Debug_SkillEnhancer::PlayerStatus_HPMod(float hp) { Hero().mPlayer_HP->DEBUG_HPMod(hp); }

void Debug_SkillEnhancer::PlayerStatus_AttackModInput() {
    // The test is for a typed number, not for a nonzero one, so 0 is applied while an empty field
    // changes nothing.
    if (const auto attack = TypedInt(*input_attack)) PlayerStatus_AttackMod(*attack);
}

void Debug_SkillEnhancer::PlayerStatus_HPModInput() {
    if (const auto hp = TypedInt(*input_hp)) PlayerStatus_HPMod(static_cast<float>(*hp));
}

void Debug_SkillEnhancer::PlayerLevel_Set(int setLevel) {
    const int level = Hero().mPlayer_LevelCont->Level;
    // Levels only go up. For a hero already at 40 or above, PlayerPowerUp therefore changes just
    // attack and HP.
    if (level >= setLevel) return;

    const int half = (setLevel - level) / 2;
    RaiseAtRandom(*Hero().mPlayer_AttackManager, &Player_AttackManager::SkillLevelUp, half + setLevel % 2);
    RaiseAtRandom(*Hero().mPlayer_PowerManager, &Player_PowerManager::PowerLevelUp_Ingame, half);
    Hero().mPlayer_LevelCont->DEBUG_PlayerLevelUp(setLevel);
    Log("<<DEBUG>> player levelUp!! lv.{0} -> {1}", level, setLevel);
}

void Debug_SkillEnhancer::CreateBomb() {
    ItemGenerator::Inst->CreateItemCheck(Hero().GetNode().Position() + kBombOffset, field_items::kBomb, 1,
                                         EnemyData::EnemyType::Normal);
}

void Debug_SkillEnhancer::Hp_rest1() {
    // Goes through the ordinary damage path, with a hit sized from the current HP: 320 HP asks for
    // 319. The cast rounds a fraction down, so the request never exceeds all but one point.
    Hero().mIDamagable->AttackDamage(static_cast<int>(Hero().mPlayer_HP->Hp - 1), SO_Ani_DamageColor::ColorType::White,
                                     0);
}

void Debug_SkillEnhancer::Player_SPTalentLevelSet() {
    const auto level = TypedInt(*input_spTalentLevel);
    if (!level) return;
    SaveLoader::Inst->Save_TalentLevelUp(*level, false);
    Log("SP TalentLevel Set! lv.{0}", *level);
}

Task<> Debug_SkillEnhancer::GetEquipItem_ToEquip() {
    const auto added = AddChosenPiece();
    if (!added) co_return;
    Log("[ItemID:{0} / Rarity:{1} ] is Get x1 and Equiped!!", added->itemId, RarityName(added->rarity));
    co_await DelayUnscaled(kBeforeEquippingMs);

    // Read after the wait, so the list is the save's current one and not one from before the
    // pause.
    const SharedList<S_EquipItemData> pieces = SaveLoader::Inst->Player().S_EquipItemDatas;
    for (const auto& piece : pieces) {
        // Only pieces for the same part are touched. The new piece is switched on and the others
        // for that part off, which leaves one equipped there; other parts keep theirs.
        if (piece->part == added->part) piece->isEquiped = piece->id == added->id;
    }
    SaveLoader::Inst->Save_EquipItem(pieces);
}

void Debug_SkillEnhancer::StageTime_Set() {
    // An empty field counts as 0 and takes the battle back to its start.
    const auto time = TypedFloat(*input_stageTimer, 0);
    if (!time) return;
    Time::SetScale(1);
    GameWatcher::Inst->gameTimer = *time;
    // The generator gets the same time as the game timer, so that the enemy data it loads belongs
    // to the moment jumped to.
    EnemyGenerator::Inst->DEBUG_GameTimerChange_GenerateDataReLoad(*time);
    Log("<<DEBUG>> GameTimerChange!!! To {0}", *time);
}

void Debug_SkillEnhancer::StageTime_LastBoss_Set() {
    PlayerPowerUp();
    Time::SetScale(1);
    InGame_MissionManager::Inst->ProgressMission(0, true);
    Log("<<DEBUG>> Mission Force Complete !!!");
}

Task<> Debug_SkillEnhancer::StageLoad() {
    // Comes before the checks, so time runs again even when the number is refused.
    Time::SetScale(1);
    const auto stageNum = TypedInt(*input_stageNum);
    // BeginJump sets the flag, so a second press during the wait before the reload ends here.
    if (!stageNum || isStageLoading) co_return;
    const StageData* stage = DataBase::Inst->mSO_StageData.Get_StageData(*stageNum);
    if (!stage) {
        Log("<color=color.red> Stage:{0} is none... return </color>", *stageNum);
        co_return;
    }
    // An inactive stage is only reported. The jump goes on, which lets unreleased stages be tried.
    if (!stage->isActive)
        Log("<color=color.red> Stage:{0} is not Activate!! デバックモードによりシーン移動 </color>", *stageNum);

    BeginJump();
    SaveLoader::Inst->Player().isExStage = false;
    co_await SaveLoader::Inst->Save_SelectedStageNum(*stageNum);
    co_await JumpWithStatsOf(*stageNum);
}

Task<> Debug_SkillEnhancer::StageLoad_int(int newStageNum) {
    const StageData* stage = DataBase::Inst->mSO_StageData.Get_StageData(newStageNum);
    // An unknown number ends here, before BeginJump has touched the running battle.
    if (!stage) co_return;
    BeginJump();
    SaveLoader::Inst->Delete_StagePlayingData();
    // The two kinds of stage are saved through different calls. Both pass 0 as the level, so one
    // chosen earlier does not carry over.
    if (stage->stageType == StageType::Normal) {
        co_await SaveLoader::Inst->Save_StageAndLevel(newStageNum, 0);
    } else {
        co_await SaveLoader::Inst->Save_ExStageAndLevel(newStageNum, 0);
    }
    co_await JumpWithStatsOf(newStageNum);
}

Task<> Debug_SkillEnhancer::StageLevelSet(int level) {
    BeginJump();
    co_await SaveLoader::Inst->Save_SelectedChallengeLevel(level, false);
    Log("<<DEBUG>> StageLevelSet:Lv.{0}!  stage Reloading Now", level);
    co_await StartNewRun();
}

void Debug_SkillEnhancer::BeginJump() {
    Time::SetScale(1);
    // Not set back here: the panel built after the reload starts with its own flag at false.
    isStageLoading = true;
    GameWatcher::Inst->DEBUG_StageReload_ManagersResetCall();
}

Task<> Debug_SkillEnhancer::JumpWithStatsOf(int stageNum) {
    Log("<<DEBUG>> GameStageSet!!! To {0} Loading Now", stageNum);
    // The lines below use Inst, which the new carrier's OnCreate sets.
    if (!Debug_PlayerParaSetter::Inst) Node::Create("parameterSetter").Add<Debug_PlayerParaSetter>();
    const DEBUG_PlayerParameter* stats = DataBase::Inst->mSO_DEBUG_PlayerParameter.Get_PlayerParameter(stageNum);
    // The row is copied, so the carrier does not depend on the table. A stage without a row clears
    // whatever an earlier jump left.
    Debug_PlayerParaSetter::Inst->playerParameter = stats ? std::optional(*stats) : std::nullopt;
    co_await StartNewRun();
}

Task<> Debug_SkillEnhancer::StartNewRun() {
    // This wait follows the game's time scale, unlike DelayUnscaled, so it relies on BeginJump
    // having set the scale to 1. With time stopped it would not end.
    co_await Delay(kBeforeReloadMs);
    SaveLoader::Inst->Delete_StagePlayingData();  // or the new scene would resume the old run
    World::Current().LoadScene(World::Current().SceneName());
}

void Debug_PlayerParaSetter::OnCreate() {
    // The first carrier stays and a later one removes itself, so the stats already held are not
    // replaced by an empty set.
    if (Inst) return GetNode().Destroy();
    Inst = this;
    GetNode().KeepAcrossScenes();
}

}  // namespace duskrun
