/*
 * Turns the equipped pieces of the save into battle bonuses. Initialize gives each armour skill a
 * controller and writes the weapon's perks straight into the fields. StartCheck and EndCheck then
 * pass battle events on to all controllers, and game over cancels their running tasks.
 */
#include "battle/hero/player_equip_rarity_skill_manager.h"

#include "battle/hero/player_manager.h"
#include "battle/hero/rarity_skill_cont.h"
#include "data/data_base.h"
#include "persistence/save_loader.h"

namespace duskrun {
namespace {

constexpr int kSettleMs = 10;

}  // namespace

Task<> Player_EquipRaritySkillManager::Initialize() {
    GameWatcher::Inst->event_gameOver.Add(this, &Player_EquipRaritySkillManager::TaskForceCancel);
    list_EquipRaritySkills.clear();
    const S_EquipItemData* weapon = nullptr;
    for (const auto& piece : SaveLoader::Inst->Player().S_EquipItemDatas) {
        if (!piece->isEquiped) continue;
        if (piece->part != kWeaponPart) GrantRaritySkills(*piece);
        // Only the first equipped weapon in the save counts; armour pieces all add up.
        if (piece->part == kWeaponPart && !weapon) weapon = piece.get();
    }
    if (weapon) InitializeRaritySkill_Buki(*weapon);
    // Comes after the loop, so that the controllers of all pieces exist when the lasting skills
    // are started.
    StartCheck(EquipRaritySkill::CheckType::allTime);
    co_await DelayUnscaled(kSettleMs);
}

void Player_EquipRaritySkillManager::GrantRaritySkills(const S_EquipItemData& piece) {
    const int rarity = static_cast<int>(piece.rarity);
    // A piece also has the skills of the rarities below its own: rarity 3 collects the rows of
    // steps 1, 2 and 3.
    for (int step = 1; step <= rarity; ++step) {
        for (const auto* row :
             DataBase::Inst->mSO_EquipRaritySkill.Get_RaritySkillData_All(piece.itemId, Rarity(step))) {
            // A row can be left out at one exact rarity of the piece: with ignoreRarity 4 it is
            // skipped on a piece of rarity 4, but not on one of rarity 3.
            if (row->ignoreRarity == rarity || row->checkType == EquipRaritySkill::CheckType::none) continue;
            list_EquipRaritySkills.emplace_back(object_cont->Add<RaritySkillCont>(*this, *row));
        }
    }
}

void Player_EquipRaritySkillManager::InitializeRaritySkill_Buki(const S_EquipItemData& weapon) {
    const bool better = weapon.rarity >= Rarity::better, excellent = weapon.rarity >= Rarity::excellent;
    // The attack bonuses shared by the weapons; weapon 5 replaces them with larger ones in its
    // case.
    float goodBonus = 0.1f, epicBonus = 0.15f;
    switch (weapon.itemId) {
        case 0:
            if (better) attackUpRate_onlyEquipDamage += 0.3f;
            skill000_isFirstLevel2 = excellent;
            break;
        case 1:
            if (better) skill001_coolTimeDownValue = 1000;
            skill001_isBulletCure = excellent;
            break;
        case 2:
            if (better) attackUpRate_onlyEquipDamage += 1.0f;
            if (excellent) skill002_addLifeTime = 1000;
            break;
        case 3:
            if (better) skill003_attackUnitAddCount = 1;
            skill003_isAddWave = excellent;
            break;
        case 4:
            // The higher rate replaces the lower one instead of adding to it.
            if (better) skill004_nockBackRate = excellent ? 1.5f : 1.2f;
            break;
        case 5:
            if (better) skill005_cooltimeRate = 0.85f;
            goodBonus = 0.15f;
            epicBonus = 0.25f;
            break;
        // An unknown weapon leaves here and so gets no attack bonus either.
        default: return;
    }
    // The two bonuses add up: a weapon that passes both tests gets 0.1 + 0.15 = 0.25, or 0.4 if it
    // is weapon 5.
    if (weapon.rarity >= Rarity::good) attackUpRate += goodBonus;
    if (weapon.rarity >= Rarity::epic) attackUpRate += epicBonus;
}

void Player_EquipRaritySkillManager::StartCheck(EquipRaritySkill::CheckType startType, Ref<Node> eneTrans) {
    for (const auto& skill : list_EquipRaritySkills) skill->StartCheck(startType, eneTrans);
}

void Player_EquipRaritySkillManager::EndCheck(EquipRaritySkill::EndType endType) {
    for (const auto& skill : list_EquipRaritySkills) skill->EndCheck(endType);
}

void Player_EquipRaritySkillManager::TaskForceCancel() {
    for (const auto& skill : list_EquipRaritySkills) skill->TaskForceCancel();
}

}  // namespace duskrun
