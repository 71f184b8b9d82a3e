#pragma once

#include <list>
#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "persistence/records/inventory_records.h"
#include "persistence/records/stage_playing_data.h"

namespace duskrun {

class IAttackCont;
struct SO_DB_Skill;
struct SO_SkillParameter;

/// How far one weapon or skill has grown in this run.
struct AttackUnitSetting : StoredAttackUnit {
    Ref<IAttackCont> mIAttackCont;
    const SO_SkillParameter* mSO_SkillParemeter_this = nullptr;
};

/// Stands between the hero's growth and his attacks. It decides every level-up and evolution of a skill, holds the
/// rates that all attacks are worked out from, rolls critical hits, and finds targets for the controllers.
///
/// The records and their growth are in player_attack_manager_growth.cpp.
class Player_AttackManager : public Component {
public:
    /// Its children carry the controllers.
    Ref<Node> trans_contParent;
    /// The parent, in world space, of attack objects and equipment zones.
    Ref<Node> trans_skillObjectPool;
    /// Where the controllers' skills are looked up, if not in the game's own table.
    const SO_DB_Skill* skillTable = nullptr;
    std::vector<Ref<IAttackCont>> list_IAttackCont;
    /// A record for each skill that this run may use, owned or not.
    std::list<AttackUnitSetting> list_attackUnitSetting;

    int weaponPartId = 0;
    /// How many different skills the hero may own.
    int skillMaxCount = 6;
    /// Seconds for which the answer of an aimed search is reused.
    float searchDuration = 0.25f;
    /// An item box within this squared distance may be taken for a target.
    int boxTargetDistance = 1000;

    /// These three are counted by `Get_EnhancableIDs`.
    int enhancableCount = 0;
    int skillTypeCount = 0;
    int waitEvolveCount = 0;

    float powerUpRate_baseDamageUp = 0;
    float powerUpRate_downCoolTime = 0;
    float powerUpRate_upLifeTime = 0;
    float powerUpRate_moveSpeed = 0;
    float powerUpRate_attackArea = 0;
    float damageRate_critical10 = 10;

    float BaseAttackDamage() const;
    float criticalRate() const;
    float headShotRate() const;
    float coolTimeRate() const;
    float damageRate_critical() const;

    /// Starts the equipped weapon, or, given a snapshot, every skill that it holds.
    void Initialize(const std::vector<S_EquipItemData>& E_data, const StagePlayingData* stagePlayingData);
    /// The records as a snapshot keeps them.
    std::vector<StoredAttackUnit> StoredRecords() const;

    /// Raises or evolves a skill. A power-up's index makes the skills that waited for it ready to evolve.
    void SkillLevelUp(int index);
    void DUBUG_SuperLevelUp(const std::vector<int>& indexes, int count);
    Task<> DEBUG_SkillLevelUp(int index);
    void Set_SkillMaxCount(int count) { skillMaxCount = count; }

    /// The skills that can gain a level. For a chest: owned ones only, each once for every level that it lacks.
    std::vector<int> Get_EnhancableIDs(bool forTresure);
    std::vector<int> Get_WaitEvolveIDs() const;
    /// Null for a skill without a record.
    AttackUnitSetting* Get_AttackUnitSettingData(int id);

    /// The power-ups have changed, or have been restored.
    void LevelUp_ParaModifyCallBack();
    /// Any other rate has changed.
    void EquipRaritySkillMod_PamameterUpdate();
    void GameOver_AttackStop();

    /// These two share a throttle, so the answer may be an enemy that has died meanwhile.
    Ref<Node> Get_NearestEnemyTrans();
    Ref<Node> Get_RandomEnemyAreaIn_Skill001(float angle, float searchAngleHalf);
    Ref<Node> Get_RandomEnemy() const;
    /// `areaRadi` is a squared distance.
    Ref<Node> Get_RandomEnemyInArea(float areaRadi) const;

    /// The damage of one hit after the critical roll.
    int CriticalCheck(float damage) const;
    bool HeadShotCheck() const;

private:
    void OnUpdate() override;

    const SO_SkillParameter* SkillOf(const IAttackCont& controller) const;
    bool StartWith(const std::vector<S_EquipItemData>& equipped);
    void Resume(const StagePlayingData& snapshot);
    AttackUnitSetting* Enlist(IAttackCont& controller, const StoredAttackUnit& growth);
    AttackUnitSetting* FindRecord(int index);
    void Evolve(AttackUnitSetting& record);
    static bool HasSupport(const AttackUnitSetting& record);
    void SettlePair(AttackUnitSetting& record);
    /// Closes the throttle, and says whether it was open.
    bool TakeSearchTurn();

    Ref<Node> trans_nearestTarget;
    Ref<Node> trans_randomAreaIn;
    bool isSearchReady = true;
    float timer = 0;
};

/// Gives the hero's node its attack manager and every controller, and registers the templates under "attacks/".
/// The controllers follow that node, which must therefore never be turned or mirrored.
Player_AttackManager& BuildAttacks(Node& hero);

}  // namespace duskrun
