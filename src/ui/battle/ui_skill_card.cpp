/*
 * Fills one card of the level-up choice with an attack, a power-up or the healing item, and
 * reports the pick. Each kind goes through Describe for the id and texts, Dress for the pictures
 * and LevelIconMod for the stars. Describe has to run first, because it hides object_evolve, which
 * Initialize_assistant may then show again. The stored skillIndex is what a press passes to
 * UI_Manager.
 */
#include "ui/battle/ui_skill_card.h"

#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "data/data_base.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

constexpr Color kEarnedStar{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void UI_LevelUp_SkillContent::Show(int id, bool evolveOn) {
    const Player_Manager& hero = *Player_Manager::Inst;
    // Attacks and power-ups share one range of ids, split at kFirstIndex.
    if (id < SO_PowerUp::kFirstIndex) {
        Initialize(*hero.mPlayer_AttackManager->Get_AttackUnitSettingData(id));
    } else {
        Initialize_assistant(*hero.mPlayer_PowerManager->Get_PowerUpSkillData(id), evolveOn);
    }
}

void UI_LevelUp_SkillContent::Initialize(const AttackUnitSetting& data) {
    const bool evolves = data.currentState == AttackUnitSetting::EnhanceState::EvolveReady;
    const SO_SkillParameter& skill = *data.mSO_SkillParemeter_this;
    Describe(data.skillIndex, data.skillLevel, evolves);
    Dress(evolves ? sprite_evolve : sprite_skill, evolves ? skill.skillSprite_Evo : skill.skillSprite,
          data.skillLevel == 0);
    LevelIconMod(data.skillLevel, evolves);
}

void UI_LevelUp_SkillContent::Initialize_assistant(const PowerUp_element_Load& data, bool evolveOn) {
    Describe(data.index, data.ingameLevel, false);
    Dress(sprite_supportSkill, data.mSO_PowerUp->spriteIcon, data.ingameLevel == 0);
    LevelIconMod(data.ingameLevel, false);
    if (!evolveOn || !object_evolve) return;

    object_evolve->SetActive(true);
    const auto helped = DataBase::Inst->mSO_DB_Skill.GetSkillData_RequiredIDatEvolve(data.index);
    for (size_t i = 0; i < image_evolveIcons.size(); ++i) {
        // Each slot is set either way, so no icon stays from an earlier showing. With two skills
        // and three slots the third goes dark, and skills beyond the slots are left out.
        image_evolveIcons[i]->SetEnabled(i < helped.size());
        if (i < helped.size()) image_evolveIcons[i]->sprite = helped[i]->skillSprite;
    }
}

void UI_LevelUp_SkillContent::Initialize_GetCureItem() {
    Describe(cureItemIndex, 0, false);
    Dress(sprite_supportSkill, DataBase::Inst->mSO_DB_PowerUp.SO_curePortion.spriteIcon, false);
    // The healing item has no levels, so the evolve flag is used to swap the row of stars for the
    // single one.
    LevelIconMod(0, true);
}

void UI_LevelUp_SkillContent::Describe(int id, int level, bool isEvolution) {
    GetNode().SetActive(true);
    skillIndex = id;
    // Id 7 gives the key ending "007", or "007evo" for an evolution. The detail key adds the level
    // in two digits, so level 3 ends in "00703".
    tmp_skillName->SetTerm(fmt::format("600_SkillName/SkillName/{:03}{}", id, isEvolution ? "evo" : ""));
    tmp_skillDetail->SetTerm(fmt::format("610_SkillLevelup/SkillLevelUp/{:03}{:02}", id, level));
    obj_boardEff->SetActive(isEvolution);
    if (object_evolve) object_evolve->SetActive(false);
}

void UI_LevelUp_SkillContent::Dress(Sprite back, Sprite icon, bool isNew) {
    image_back->sprite = back;
    image_skill->sprite = icon;
    obejct_isNew->SetActive(isNew);
}

void UI_LevelUp_SkillContent::NotActivate() {
    skillIndex = kHidden;
    // The blink loops forever and has to be stopped by hand.
    alphachange.Kill();
    GetNode().SetActive(false);
}

void UI_LevelUp_SkillContent::LevelIconMod(int levelNow, bool isEvolve) {
    obejct_level->SetActive(!isEvolve);
    obejct_level_evo->SetActive(isEvolve);
    // The old blink must end before the stars are coloured, or it would go on writing over one of
    // them.
    alphachange.Kill();
    for (int level = 0; const auto& star : image_levelStars)
        star->color = level++ < levelNow ? kEarnedStar : Color::Clear();

    // The star after those already earned blinks: at level 2 the first two are lit and index 2
    // blinks. Without isEvolve, levelNow must therefore be below the number of stars.
    Image& next = isEvolve ? *image_levelStars_evo : *image_levelStars.at(static_cast<size_t>(levelNow));
    alphachange = Sequence(*this)
                      .Append(TweenColor(next, Color::White(), kBlinkSeconds))
                      .Append(TweenColor(next, Color::Clear(), kBlinkSeconds))
                      .SetLoops(kLoopForever)
                      .Unscaled();
}

void UI_LevelUp_SkillContent::OnClickCallBack_skillSelect() {
    // The healing takes effect here, before the id is passed on like that of every other card.
    if (skillIndex == cureItemIndex) Player_Manager::Inst->mPlayer_HP->Cure_HPRate(kCureCardRate);
    UI_Manager::Inst->UI_LevelUpContent_FinCall_Restart(skillIndex);
}

}  // namespace duskrun
