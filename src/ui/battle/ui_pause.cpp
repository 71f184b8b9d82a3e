/*
 * Fills the pause screen and holds the run still while it is open. Opening copies the hero's
 * attacks and power-ups out of his two managers into lists of icon and level, and FillRows lays
 * each list over its fixed set of rows. Time is stopped as the last step of opening, and closing
 * leaves the restart to UI_Manager.
 */
#include "ui/battle/ui_pause.h"

#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device_info.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using Owned = std::vector<std::pair<Sprite, int>>;

// Takes the list by value because it is reshaped here: entries at level 0 or below drop out, then
// the list is stretched or cut to the number of rows. With six rows and levels 3, 0, 1 the first
// two rows show 3 and 1, and the other four get a level of 0, which hides them.
void FillRows(const std::vector<Ref<UI_Pause_SkillState>>& rows, Owned owned) {
    std::erase_if(owned, [](const auto& entry) { return entry.second <= 0; });
    owned.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->Initialize(owned[i].second > 0, owned[i].first, owned[i].second);
}

}  // namespace

void UI_Pause_SkillState::Initialize(bool isActive, Sprite icon, int level) {
    object_mainUI->SetActive(isActive);
    if (!isActive) return;
    const bool evolved = level == kEvolvedLevel;
    image_skill->sprite = icon;
    obj_redStar->SetActive(evolved);
    for (const auto& shadow : images_star_shadow) shadow->GetNode().SetActive(!evolved);
    for (int index = 0; const auto& star : images_star) star->SetEnabled(!evolved && index++ < level);
}

void UI_Pause::InitializeActivate(bool isActive) {
    GetNode().SetActive(isActive);
    if (!isActive) return UI_Manager::Inst->ResumeTime();

    Owned attacks, powerUps;
    for (const AttackUnitSetting& record : Player_Manager::Inst->mPlayer_AttackManager->list_attackUnitSetting) {
        const SO_SkillParameter& skill = *record.mSO_SkillParemeter_this;
        const bool evolved = record.skillLevel == UI_Pause_SkillState::kEvolvedLevel;
        attacks.emplace_back(evolved ? skill.skillSprite_Evo : skill.skillSprite, record.skillLevel);
    }
    for (const PowerUp_element_Load& record :
         Player_Manager::Inst->mPlayer_PowerManager->list_powerUpElementData_Load) {
        powerUps.emplace_back(record.mSO_PowerUp->spriteIcon, record.ingameLevel);
    }
    FillRows(UI_skillState_attack, std::move(attacks));
    FillRows(UI_skillstate_support, std::move(powerUps));
    tmp_version->SetText(std::string("Version:") + DeviceInfo::kAppVersion);
    GameWatcher::Inst->TimeScaleChange(0);
}

void UI_Pause::ButtonCallBack_GameEndGoHome() { GameWatcher::Inst->Pause_GameEndToHome(); }

}  // namespace duskrun
