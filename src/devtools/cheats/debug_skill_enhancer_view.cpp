/*
 * Builds the developer panel and ties its controls to Debug_SkillEnhancer. BuildDebugPanel adds
 * the component, the button that opens the popup and the scrolling sheet, then calls the section
 * functions, whose order is the order on the sheet. Each section appends rows and buttons that
 * call a method of the panel when pressed. Text fields are stored on the panel as they are made,
 * because its methods read them later, at the press of the button beside them.
 */
#include "data/data_base.h"
#include "devtools/cheats/cheat_sheet.h"
#include "devtools/cheats/cheat_views.h"
#include "devtools/cheats/debug_skill_enhancer.h"

namespace duskrun {

using namespace theme;

namespace {

constexpr int kIconsInRow = 7;

/// A button that shows a picture, starting a new row when the last is full.
void AddPictureButton(CheatSheet& sheet, int place, int id, Sprite picture, std::function<void()> action) {
    // Place 0 opens the first row, so callers need not start one. With seven to a row, places 7
    // and 14 open the next two.
    if (place % kIconsInRow == 0) sheet.Row();
    sheet.Button(fmt::format("Raise{}", id), "", std::move(action)).icon->sprite = picture;
}

void AddHeroSection(CheatSheet& sheet, Debug_SkillEnhancer& panel) {
    sheet.Heading("Hero");
    sheet.Row();
    sheet.Button("PowerUp", "Power up", [&] { panel.PlayerPowerUp(); });
    sheet.Button("OneHp", "1 HP", [&] { panel.Hp_rest1(); });
    sheet.Button("Bomb", "Bomb", [&] { panel.CreateBomb(); });
    sheet.Row();
    for (const int level : {10, 20, 40, 99}) {
        // The level is captured by value because the loop variable is gone by the time of a press.
        // The panel is captured by reference, as it lives on the screen together with the buttons.
        sheet.Button(fmt::format("Level{}", level), fmt::format("Lv.{}", level),
                     [&panel, level] { panel.PlayerLevel_Set(level); });
    }
    sheet.Row();
    panel.input_attack = sheet.Field("AttackField", "Attack");
    sheet.Button("SetAttack", "Set", [&] { panel.PlayerStatus_AttackModInput(); });
    panel.input_hp = sheet.Field("HpField", "HP");
    sheet.Button("SetHp", "Set", [&] { panel.PlayerStatus_HPModInput(); });
}

void AddStageSection(CheatSheet& sheet, Debug_SkillEnhancer& panel) {
    sheet.Heading("Stage");
    sheet.Row();
    // One button per stage in the table as it stands now. SO_Reload does not rebuild them, so a
    // stage added to the tables gets its button when the panel is next built.
    for (const StageData& stage : DataBase::Inst->mSO_StageData.stageDatas) {
        // Takes a copy of the number, not a reference to the row, since SO_Reload loads the tables
        // again while the buttons still exist.
        sheet.Button(fmt::format("Stage{}", stage.stage), std::to_string(stage.stage),
                     [&panel, number = stage.stage] { panel.StageLoad_int(number); });
    }
    sheet.Row();
    for (const int level : {0, 1, 2, 3}) {
        sheet.Button(fmt::format("Challenge{}", level), fmt::format("Chall. {}", level),
                     [&panel, level] { panel.StageLevelSet(level); });
    }
    sheet.Row();
    panel.input_stageNum = sheet.Field("StageField", "Stage");
    sheet.Button("LoadStage", "Load", [&] { panel.StageLoad(); });
    panel.input_stageTimer = sheet.Field("TimerField", "Seconds");
    sheet.Button("SetTimer", "Set", [&] { panel.StageTime_Set(); });
    sheet.Row();
    sheet.Button("ToBoss", "To boss", [&] { panel.StageTime_LastBoss_Set(); });
    for (const float rate : {0.5f, 1.0f, 2.0f, 4.0f}) {
        sheet.Button(fmt::format("Rate{}", rate), fmt::format("×{}", rate),
                     [&panel, rate] { panel.TimeRateChange(rate); });
    }
}

void AddSkillSection(CheatSheet& sheet, Debug_SkillEnhancer& panel) {
    sheet.Heading("Skills");
    // The place decides only where rows break, while the id is what the panel receives. The two
    // can differ, as ids need not run from 0 without gaps.
    for (int place = 0; const SO_SkillParameter& skill : DataBase::Inst->mSO_DB_Skill.skills) {
        const int id = skill.skillIndex;
        AddPictureButton(sheet, place++, id, skill.skillSprite, [&panel, id] { panel.EquipSkillEnhance(id); });
    }
    sheet.Heading("Power-ups");
    // Counting starts again at 0, so the power-ups open a row of their own under the new heading.
    for (int place = 0; const SO_PowerUp& powerUp : DataBase::Inst->mSO_DB_PowerUp.SO_PowerUps) {
        const int id = powerUp.index();
        AddPictureButton(sheet, place++, id, powerUp.spriteIcon, [&panel, id] { panel.SupportSkillEnhance(id); });
    }
}

void AddSaveSection(CheatSheet& sheet, Debug_SkillEnhancer& panel) {
    sheet.Heading("For the next run");
    // The sheet is handed the panel itself, since AddChosenPiece reads the id, level and rarity
    // from the panel's EquipmentCheat part.
    sheet.EquipmentChoice(panel);
    sheet.Button("Equip", "Get and equip", [&] { panel.GetEquipItem_ToEquip(); });
    sheet.Row();
    panel.input_spTalentLevel = sheet.Field("TalentField", "SP talent level");
    sheet.Button("SetTalent", "Set", [&] { panel.Player_SPTalentLevelSet(); });
}

void AddSystemSection(CheatSheet& sheet, Debug_SkillEnhancer& panel) {
    sheet.Heading("System");
    sheet.Row();
    sheet.Button("ReloadTables", "Reload tables", [&] { panel.SO_Reload(); });
    sheet.Button("Vibrate", "Vibrate", [&] { panel.TestVibration(); });
    sheet.Row();
    for (const int fps : {15, 30, 60}) {
        sheet.Button(fmt::format("Anim{}", fps), fmt::format("Anim {} fps", fps),
                     [&panel, fps] { panel.AnimFps_Set(fps); });
    }
}

}  // namespace

void BuildDebugPanel(Node& screen) {
    screen.Add<Debug_TimeScale>();
    auto& panel = screen.Add<Debug_SkillEnhancer>();
    // OnCreate reads this flag and obj_activateButton, so both have to be set before it runs. The
    // flag is false by default, which would hide the screen's node as well as the button.
    panel.DebugButton_ForceON = true;
    Button& open = AddToolButton(screen, "OpenDebugPanel", "Debug", 1);
    panel.obj_activateButton = open.GetNode();
    // Starts empty. OnUpdate fills in the first reading once half a second has been measured.
    panel.tmp_FPS =
        AddText(open.GetNode(), "Fps", "", Outlined(kMinTextSize)).Anchor(Anchor::Bottom).At(0, -48).Size(130, 44);
    panel.tmp_FPS->answersForControl = false;  // a reading under the button, which leaves the field's touches alone

    CheatSheet sheet(screen, "DebugPanel", "cheats_panel");
    panel.scrollView = sheet.List();
    Popup& popup = sheet.GetPopup();
    open.onClick.Bind(popup, &Popup::Open);
    popup.closeButton->onClick.Bind(popup, &Popup::Close);
    // A press outside the popup closes it just as its own button does.
    popup.outside->onClick.Bind(popup, &Popup::Close);

    AddHeroSection(sheet, panel);
    AddStageSection(sheet, panel);
    AddSkillSection(sheet, panel);
    AddSaveSection(sheet, panel);
    AddSystemSection(sheet, panel);
}

}  // namespace duskrun
