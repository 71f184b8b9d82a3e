#pragma once

#include "battle/hero/player_equip_rarity_skill_manager.h"

namespace duskrun {

class Player_EquipSkill_Field;

/// Runs one rarity skill of one piece: it applies the row's effect at its trigger, stacks it if the row allows, and
/// takes a rate back at the row's end. An effect that is not a rate happens at the trigger only.
class RaritySkillCont : public Component {
public:
    const EquipRaritySkill& raritySkillData;
    /// Between its trigger and its end.
    bool isEnabled = false;

    RaritySkillCont(Player_EquipRaritySkillManager& owner, const EquipRaritySkill& row)
        : raritySkillData(row), manager(owner) {}

    void StartCheck(EquipRaritySkill::CheckType startType, Ref<Node> eneTrans);
    void EndCheck(EquipRaritySkill::EndType endType);
    void TaskForceCancel() { CTS.Cancel(); }

private:
    Task<> Run(Ref<Node> eneTrans);
    void Activate(Ref<Node> eneTrans);
    void End();
    /// The manager's rate that the row changes; null if it changes none.
    float* Rate() const;
    void ChangeRate(float change);

    Task<> FillPool(bool isZone);
    Ref<Player_EquipSkill_Field> FreeZone() const;
    int ZoneDamage() const;
    Task<> CreateCircle(Ref<Node> eneTrans);
    Task<> CreateExplode(Ref<Node> eneTrans);
    void CureHp() const;
    void BarrierSet() const;
    Task<> Regene();

    Ref<Player_EquipRaritySkillManager> manager;
    CancelSource CTS;
    /// Never goes down.
    int stackCount = 0;
    bool poolStarted_ = false;
    std::vector<Ref<Player_EquipSkill_Field>> list_equipSkill_field;
};

}  // namespace duskrun
