#include "skills/player_attack_manager.h"
#include "support/battle_test.h"
#include "ui/battle/ui_manager.h"
#include "ui/battle/ui_treasure_open_mod.h"
#include "ui/battle/ui_tresure_get_skills.h"

namespace duskrun {
namespace {

using ChestRace = BattleTest;

TEST_F(ChestRace, ASkillThatMaxesOutDuringTheRollIsPassedOver) {
    StartQuiet();
    UI_Manager& ui = *UI_Manager::Inst;
    ui.mUI_TresureGetSkills->rate_s = 0;
    ui.mUI_TresureGetSkills->rate_m = 100;

    ui.UI_TreasureOpen_activate(false);  // three cards of the weapon, of which the first is dealt at once
    Give(0, 3);
    Until([&] { return ui.mUI_TreasureOpenMod->currentState == UI_TreasureOpenMod::State::Ready; });

    EXPECT_EQ(ui.mUI_TresureGetSkills->skillGetCount, 1);
    EXPECT_EQ(Hero().mPlayer_AttackManager->Get_AttackUnitSettingData(0)->skillLevel, 5);
}

}  // namespace
}  // namespace duskrun
