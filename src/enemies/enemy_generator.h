#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "data/enemy_tables.h"
#include "framework/singleton.h"

namespace duskrun {

class E_Bullet;
class E_controller;
class ParticleSystem;
struct StageData;

/// Brings the night's creatures onto the field and keeps track of them: it spawns the waves on a ring around the hero,
/// fires the stage's special events, drives every enemy, finds targets for the hero, and pools enemies and bullets.
///
/// enemy_generator.cpp holds the waves, enemy_generator_events.cpp the events, enemy_generator_registry.cpp the rest.
class EnemyGenerator : public SingletonComponent<EnemyGenerator> {
public:
    enum class GenerateState { Idling, Generating, Pause };

    GenerateState currentState = GenerateState::Idling;
    Ref<Node> targetPlayer;
    /// Every instance, in use or free, in the order of making. Walls have a list of their own.
    std::vector<Ref<E_controller>> list_enemyCont;
    std::vector<Ref<E_controller>> list_enemyCont_forWall;
    std::vector<Ref<E_Bullet>> list_enemyBullet;
    int totalCreateCount = 0;
    /// An event fires this many seconds before its `checkTime`.
    float offsetTime_specialGenerate = 1.2f;
    /// The current wave, and the next event or null.
    const GenerateSettingNormal* selectedGenerateData = nullptr;
    const GenerateSettingSpecial* selectedGenerateDataSP = nullptr;
    Ref<Node> trans_enemyPool;
    Ref<Node> trans_enemyBulletPool;
    Template pf_enemy;
    Vec2 lastBossCenterPosition{0, 0};
    std::vector<const GenerateSettingNormal*> selectGenerateDatas_normal;
    std::vector<const GenerateSettingSpecial*> selectGenerateDatas_special;
    int enemyBaseHp = 0;
    float enemyBaseAttack = 0;
    /// An arena's centre lies this share of its size above the hero.
    float cntOffsetRate = 0.25f;
    int bossHpRate = 1;
    const StageData* thisStageData = nullptr;
    /// How far from the middle of a corridor, or of a closed field, enemies appear.
    float generateRandomDis_x = 0;
    float generateRandomDis_y = 0;
    float generateRandomDis_Square = 0;
    /// A line rush starts this far outside the ring.
    float offsetPosi_linerFast = 15;

    Template pf_particle_eliteDead;
    Template pf_particle_bossPosi;
    Template pf_particle_bossGenerate;
    Template pf_particle_bossDead;
    Template pf_particle_enmeyGenerate;
    int particlePoolCount = 3;

    /// Every so many seconds, so many enemies are checked for lying beyond this squared distance.
    float duration_distanceCheck = 0;
    int checkCount_atOnce = 0;
    float distance_regenerateLine = 0;

    /// Animation rates. An enemy starts at the low setting, and gets the high one within a squared distance of the
    /// hero.
    int FPS_low = 0;
    int FPS_Mid = 0;
    int FPS_High = 0;
    int FPS_setting_low = 0;
    int FPS_setting_high = 0;
    float distance_animFPS_high = 0;
    /// With this many enemies the high setting drops to `FPS_Mid`.
    int fpsChange_enemyCount = 0;

    /// The chance that a later member of a batch appears beside the first.
    float rate_normalEnemySamePosi = 0.5f;
    /// Up to this progress of the stage, the ring's radius varies down to this share.
    float timeRrate_radiusRandomEnd = 0.33f;
    float rate_normalEnemyRadiusMin = 0.75f;
    int ActiveEnemyCount = 0;
    int maxEnemyCount = 0;

    /// The daily challenge's bonuses, read when an enemy is set up.
    float EliteEnhanceRate = 0;
    float colDamageEnhanceRate = 0;
    float moveSpeedEnhanceRate = 0;

    bool DEBUG_usingLocalGenerateData = false;
    const SO_EnemyGenerate* DEBUG_generateData = nullptr;
    bool DEBUG_EnemyGenerateMaxCount = false;

    // Waves

    void Initialize(const StageData& stageData);
    Task<> StartEnemyGenerate();
    /// Moves on to the next wave when the current one has ended.
    void ParameterCheck();
    void Enemy_NormalGenerate();
    /// A place on the ring for this member of a batch; -1 is a spawn on its own.
    Vec2 GetEnemyGeneretePosition(int createCount);
    static bool IsOverlapping(Vec2 position);
    /// A free instance, for the caller to place and set up. Absent at the cap, unless forced.
    Ref<E_controller> EnemyGenerate(bool forceCreate);
    /// Takes an instance, places it and sets it up as the enemy with this id. Absent at the cap or for an unknown id.
    Ref<E_controller> Spawn(int enemyId, Vec2 position, bool forceCreate = true);
    void ActiveEnemyCount_Mod(int modCount) { ActiveEnemyCount += modCount; }
    /// The instance at this place of `list_enemyCont` has gone back to the pool.
    void InstanceFreed(std::size_t poolIndex) { firstMaybeFree_ = std::min(firstMaybeFree_, poolIndex); }
    void AnimFPS_Set();
    void GameOverCallBack();

    void Set_EliteEnhanceRate(float rate) { EliteEnhanceRate = rate; }
    void Set_ColDamageEnahnceRate(float rate) { colDamageEnhanceRate = rate; }
    void Set_MoveSpeedEnhanceRate(float rate) { moveSpeedEnhanceRate = rate; }
    void EliteForceCreate_Randaom();

    // Special events

    Task<> Enemy_SpecialGenerateCheck();
    void EnemyGenerate_SP_EliteAppear();
    Task<> EnemyGenerate_SP_BossAppear();
    Task<> EnemyGenerate_SP_LinerMove();
    /// Where a group of a line rush starts, and the direction it flies in.
    std::pair<Vec2, Vec2> GetEnemyGeneretePosition_LinerFast_Base(Vec2 playerPosi, int count) const;
    /// A member's offset within its group.
    Vec2 GetEnemyGeneretePosition_LinerFast(int createCount, int maxCount) const;
    E_controller& Get_WallEnemy();
    void EnemyDelete_WallEnemy();
    /// Marks spots on the ground, and a second later brings the summoned enemies there.
    Task<> EnemyGenerate_BossSkill(AttackUnitData attackData, Vec2 posi);
    void EliteDead_ParticleOn(Vec2 posi);
    void BossDead_ParticleOn(Vec2 posi);
    /// The stage timer has jumped to `time`: the last event up to then is due at once.
    void SkipEvent(float time);
    Task<> DEBUG_GameTimerChange_GenerateDataReLoad(float newTime);

    // The registry. Distances are squared. A target is an enemy, perhaps a dying one, or an item box; or it is absent.

    void EnemyRegenerateCheck();
    void EnemyAreaOut_ReGenerate(E_controller& cont);
    Ref<Node> Get_NearestEnemy(int boxSearchDis);
    Ref<Node> Get_RandomEnemy(int boxSearchDis);
    Ref<E_controller> Get_RandomEnemy_Cont();
    /// The first living enemy within the area, or else any enemy.
    Ref<Node> Get_RandomEnemyInCircle(float area);
    /// The first living enemy in a sector. The angles are degrees, clockwise from straight down.
    Ref<Node> Get_RandomEnemyInAttackArea_Skill001(float playerAngle, float searchAngleHalf);
    void GetBom_EnemyDeadCall();
    /// A bullet of the unit's kind at this place, for the caller to start. The unit must outlive the bullet.
    Task<Ref<E_Bullet>> CreateBullet(const AttackUnitData* unitData, Vec2 posi);

private:
    void OnSingletonAwake() override {}
    void OnSingletonDestroy() override { CTS.Cancel(); }
    void OnUpdate() override;
    void OnFixedUpdate() override;
    /// The crowd lies scattered in memory, and its passes read the node, the mover and, each frame, the model of every
    /// enemy that they drive: asked for a few instances ahead, they have come by the time the pass arrives.
    static void FetchDrivenParts(const Ref<E_controller>& enemy, bool forFrame);

    void LoadRows();
    void SelectRowsAfter(float time);
    void BringBackMissedBoss();
    Vec2 PositionOnRing(int createCount);
    Vec2 PositionOnSquare() const;

    bool IsEventDue() const;
    void SelectNextEvent();
    void SweepField();
    Vec2 ArenaCenter(const GenerateSettingSpecial& event) const;
    void RaiseWalls(const GenerateSettingSpecial& event);
    void MakeParticlePools();
    ParticleSystem& MakeParticle(const Template& recipe);
    ParticleSystem& FreeSummonMarker();

    CancelSource CTS;
    CancelSource CTS_Boss;
    Vec2 posi_lastGenerate{0, 0};
    float timer_regenerateCheck = 0;
    /// Every instance of `list_enemyCont` before this place is in use. Spawns come several a frame, and searching
    /// the whole crowd for the first free instance fetched every enemy in use.
    std::size_t firstMaybeFree_ = 0;
    int counter_regenerateCheck = 0;
    Ref<ParticleSystem> particle_eliteDead;
    std::vector<Ref<ParticleSystem>> list_particle_bossPosi;
    std::vector<Ref<ParticleSystem>> list_particle_bossGenerate;
    std::vector<Ref<ParticleSystem>> list_particle_bossDead;
    std::vector<Ref<ParticleSystem>> list_particle_enemy;
};

/// The spawner with its pools and effects.
EnemyGenerator& BuildEnemyGenerator(Node& node);

/// Lets the tables name enemy models ("models/...") and bullets (by their picture, "enemies/...").
void RegisterEnemyTemplates();

}  // namespace duskrun
