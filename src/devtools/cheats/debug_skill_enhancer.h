#pragma once

#include <optional>

#include "data/run_tables.h"
#include "devtools/cheats/equipment_cheat.h"
#include "engine/task/task.h"

namespace duskrun {

class ScrollView;
class Text;

/// The battle's developer panel: a frame-rate readout, and actions that change the running battle or jump to another.
class Debug_SkillEnhancer : public EquipmentCheat {
public:
    /// Without it the panel hides itself and does nothing.
    bool DebugButton_ForceON = false;
    Ref<Node> obj_activateButton;
    Ref<Text> tmp_FPS;
    Ref<TextField> input_stageNum, input_stageTimer, input_spTalentLevel, input_attack, input_hp;
    Ref<ScrollView> scrollView;

    void TestVibration();
    void AnimFps_Set(int setMaxFPS);
    void TimeRateChange(float rate);
    void SO_Reload();

    void EquipSkillEnhance(int skillIndex);
    void SupportSkillEnhance(int skillIndex);
    void PlayerPowerUp();
    void PlayerStatus_AttackMod(int attack);
    void PlayerStatus_HPMod(float hp);
    void PlayerStatus_AttackModInput();
    void PlayerStatus_HPModInput();
    /// Spends the levels in between on random skills and power-ups, half each.
    void PlayerLevel_Set(int setLevel);
    void CreateBomb();
    void Hp_rest1();
    void Player_SPTalentLevelSet();
    Task<> GetEquipItem_ToEquip();

    void StageTime_Set();
    void StageTime_LastBoss_Set();
    // Each of these three drops the run and starts a new one.
    Task<> StageLoad();
    Task<> StageLoad_int(int newStageNum);
    Task<> StageLevelSet(int level);

private:
    void OnCreate() override;
    void OnStart() override { ApplyCarriedStats(); }
    void OnUpdate() override;

    Task<> ApplyCarriedStats();
    void BeginJump();
    Task<> JumpWithStatsOf(int stageNum);
    Task<> StartNewRun();

    int frameCount = 0;
    double prevTime = 0;
    bool isStageLoading = false;
};

/// Carries a stage's debug stats from a stage jump to every later run.
class Debug_PlayerParaSetter : public Component {
public:
    static inline Ref<Debug_PlayerParaSetter> Inst;

    std::optional<DEBUG_PlayerParameter> playerParameter;

private:
    void OnCreate() override;
};

/// Lets time run when its scene starts, whatever the scene before left it at.
class Debug_TimeScale : public Component {
    void OnStart() override { Time::SetScale(1); }
};

}  // namespace duskrun
