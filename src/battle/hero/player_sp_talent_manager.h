#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

struct SPTalentData;

/// The SP talents that the player owns. Most are values for others to read; the free pick, the reroll and the last
/// stand are given out here, once on every floor.
class Player_SPTalentManager : public Component {
public:
    enum class SPtalentName {
        FirstSkillGet,
        SkillRefleash,
        MoveSpeedUp,
        CureUp,
        Drop_Equip,
        DarknessDown,
        Drop_Cure,
        Invincible,
        Drop_Coin,
        Cure20_AtLevelUp,
        Drop_EnhanceItem,
        CriticalUp,
        Damage1000,
        EquipBaseUp,
        BulletSizeUp,
        BulletSpeedUp,
        SkillDamageUp,
        SkillCoolTimeDown,
        MoveSpeedUp10,
    };

    int spTalentLevel = 0;
    /// Milliseconds from the start of play to the free pick.
    int timer_fistSkillGetDalay = 1000;

    void Initialize();
    /// 0 unless it is owned.
    float Get_SPTalentValue(SPtalentName name) const;

    bool SkillReselectEnableCheck() const { return Owned(SPtalentName::SkillRefleash) && !flag_skillReselectFin; }
    void SkillReselectFin();
    /// True grants the last stand, and uses it up.
    bool InvincibleCheck() { return Owned(SPtalentName::Invincible) && !std::exchange(flag_invincibleTimeFin, true); }

private:
    /// Its row; null when it has none or is not owned.
    const SPTalentData* Owned(SPtalentName name) const;
    Task<> GiveFreePick();

    bool flag_skillReselectFin = false;
    bool flag_invincibleTimeFin = false;
};

}  // namespace duskrun
