/*
 * Looks up which SP talents the saved level has unlocked, and hands out the ones that act once.
 * Initialize has to run first: it copies the saved level, which each lookup compares with the
 * level of the talent's row, and it rearms the two one-use flags. The free pick then runs as a
 * task of its own, while other callers read values through the same lookup.
 */
#include "battle/hero/player_sp_talent_manager.h"

#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "persistence/save_loader.h"
#include "ui/battle/ui_level_up.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

/// As the table spells them, in the order of `SPtalentName`.
constexpr std::array<std::string_view, 19> kNames{
    "FirstSkillGet",    "SkillRefleash", "MoveSpeedUp",       "CureUp",        "Drop_Equip",
    "DarknessDown",     "Drop_Cure",     "Invincible",        "Drop_Coin",     "Cure20_AtLevelUp",
    "Drop_EnhanceItem", "CriticalUp",    "Damage1000",        "EquipBaseUp",   "BulletSizeUp",
    "BulletSpeedUp",    "SkillDamageUp", "SkillCoolTimeDown", "MoveSpeedUp10",
};

}  // namespace

void Player_SPTalentManager::Initialize() {
    spTalentLevel = SaveLoader::Inst->Player().SPTalentLevel;
    flag_skillReselectFin = false;
    flag_invincibleTimeFin = false;
    if (Owned(SPtalentName::FirstSkillGet)) GiveFreePick();
}

const SPTalentData* Player_SPTalentManager::Owned(SPtalentName name) const {
    const std::string_view text = kNames.at(static_cast<size_t>(name));
    for (const SPTalentData& row : DataBase::Inst->mSO_TalentData.spTalentDatas) {
        // The first row with the name decides. At spTalentLevel 5 a row of level 5 is owned, while
        // one of level 6 gives null without reaching the log.
        if (row.talentName == text) return spTalentLevel >= row.level ? &row : nullptr;
    }
    Log("SPTalentData is none.... name:{0}", text);
    return nullptr;
}

float Player_SPTalentManager::Get_SPTalentValue(SPtalentName name) const {
    const SPTalentData* row = Owned(name);
    return row ? row->value : 0;
}

void Player_SPTalentManager::SkillReselectFin() {
    Log("Skill Roulette ReStart");
    flag_skillReselectFin = true;
}

Task<> Player_SPTalentManager::GiveFreePick() {
    co_await WaitUntil([] { return GameWatcher::Inst->currentGameState == GameWatcher::GameState::InGaming; });
    co_await Delay(timer_fistSkillGetDalay);
    // Play can stop during the delay, so it is tested again before time is frozen and the window
    // opens.
    if (GameWatcher::Inst->IsPlayStopped()) co_return;
    GameWatcher::Inst->TimeScaleChange(0);
    UI_Manager::Inst->mUI_LevelUp->UI_LevelUpActivate(true, false, true);
}

}  // namespace duskrun
