/*
 * Runs the special events of a stage in index order, and the skill with which a boss summons
 * helpers. Enemy_SpecialGenerateCheck carries out the selected event once it is due and then
 * selects the next, and with none selected nothing happens. The boss event stores
 * lastBossCenterPosition, from which the walls and later summons take their places. Boss and death
 * effects come from lists that MakeParticlePools has to fill first, while walls and summon markers
 * are reused when free and created on demand.
 */
#include <algorithm>
#include <array>
#include <charconv>

#include "battle/field/camera_manager.h"
#include "battle/hero/player_active_field_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "data/data_base.h"
#include "enemies/e_controller.h"
#include "enemies/enemy_generator.h"
#include "enemies/spawn_geometry.h"
#include "engine/anim/particle_system.h"
#include "services/sound/sound_cont.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

using EventType = GenerateSettingSpecial::Type;

// SelectNextEvent picks a name by the numeric value of the event's type, so the order here must
// follow that enum.
constexpr std::array kEventNames{"EnemyRush", "EliteAppear", "BossAppear", "LinerMove"};
constexpr float kRushZoomSeconds = 2;
// The three waits of the boss event run one after another: 750 + 500 + 2000 = 3250 ms from the
// banner to the boss.
constexpr int kBannerMs = 750;
constexpr int kSweepMs = 500;
constexpr int kBossMarkerMs = 2000;
constexpr int kNoWall = -1;
constexpr Vec2 kFirstOfTwoBosses{-5, 0};
constexpr Vec2 kSecondOfTwoBosses{7, 0};
constexpr int kLineGroupGapMs = 100;
constexpr int kSummonMs = 1000;

struct BossEntry {
    int enemyId;
    Vec2 position;
};

// The second id counts only when doubleBoss is 1. Around a centre of (0, 40) the two then stand at
// (-5, 40) and (7, 40).
std::vector<BossEntry> BossesOf(const GenerateSettingSpecial& event, Vec2 center) {
    if (GameWatcher::Inst->mChallengeLevelData->doubleBoss != 1) return {{event.enemyID_boss, center}};
    return {{event.enemyID_boss, center + kFirstOfTwoBosses}, {event.enemyID_boss2, center + kSecondOfTwoBosses}};
}

/// Relative to the arena's centre. A square in a corridor or a closed field needs no sides of its own.
std::vector<Vec2> WallPlaces(const GenerateSettingSpecial& event, bool withSides) {
    const float size = static_cast<float>(event.wallSize);
    const float count = static_cast<float>(event.enemyCount_wall);
    std::vector<Vec2> places;
    if (event.W_type == GenerateSettingSpecial::WallType::circle) {
        for (int wall = 0; wall < event.enemyCount_wall; ++wall) {
            places.push_back(DirectionAt(kRoughTurn / count * static_cast<float>(wall)) * size);
        }
        return places;
    }
    // The square gets the same perimeter as the circle of radius wallSize, so both shapes space
    // their walls alike. An eighth of the perimeter is half a side.
    const float perimeter = size * 2 * kPi;
    const float half = perimeter / 8;
    for (int wall = 0; wall < event.enemyCount_wall / 4; ++wall) {
        // Size 10 with 40 walls gives half = 7.85 and a step of 1.57, so `along` falls from 7.85
        // to -6.28. Each side starts on its own corner and stops one step before the next, which
        // keeps two walls from sharing a corner.
        const float along = half - perimeter / count * static_cast<float>(wall);
        places.insert(places.end(), {{-along, half}, {along, -half}});
        if (withSides) places.insert(places.end(), {{half, along}, {-half, -along}});
    }
    return places;
}

// The node is moved before it is switched on, so the effect doesn't show at its previous place.
// Switching on matters for summon markers, which deactivate themselves when done.
void PlayAt(ParticleSystem& particle, Vec2 position) {
    particle.GetNode().SetPosition(position);
    particle.GetNode().SetActive(true);
    particle.Play();
}

}  // namespace

bool EnemyGenerator::IsEventDue() const {
    if (!selectedGenerateDataSP) return false;
    const GameWatcher& run = *GameWatcher::Inst;
    const float time = selectedGenerateDataSP->checkTime;
    // The timer runs on while the hero lingers before the gate, but the next floor's events must wait for that floor.
    const bool beyondFloor = time > static_cast<float>(run.mFloorData->floorUpTime);
    if (beyondFloor && run.currentGameState == GameWatcher::GameState::AfterBossBattle) return false;
    // Events start early by the offset: with a checkTime of 60 and an offset of 3, the event is
    // due from 57 on.
    return run.gameTimer >= time - offsetTime_specialGenerate;
}

// The selection moves on only after the boss sequence has ended. Until then the same event still
// counts as due, so a caller must let this task finish before it calls again.
Task<> EnemyGenerator::Enemy_SpecialGenerateCheck() {
    if (!IsEventDue()) co_return;
    switch (selectedGenerateDataSP->SP_type) {
        case EventType::EnemyRush:
            CameraManager::Inst->PlayerCamera_ZoomOut_EnemyEvent(kRushZoomSeconds);
            UI_Manager::Inst->AroundEffect_RushStart();
            Player_Manager::Inst->mPlayer_ActiveFieldManager->ActiveAreaSizeMod();
            SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::rush);
            break;
        case EventType::EliteAppear: EnemyGenerate_SP_EliteAppear(); break;
        case EventType::BossAppear:
            bossHpRate = selectedGenerateDataSP->hpRate_boss;
            co_await EnemyGenerate_SP_BossAppear();
            break;
        // Not awaited, so the next event is selected without waiting for the later groups. The
        // method holds a reference to its own event, which a new selection doesn't change.
        case EventType::LinerMove: EnemyGenerate_SP_LinerMove(); break;
    }
    SelectNextEvent();
}

void EnemyGenerator::SelectNextEvent() {
    const auto& events = selectGenerateDatas_special;
    const int index = selectedGenerateDataSP->index + 1;
    const auto next = std::ranges::find(events, index, &GenerateSettingSpecial::index);
    // Both tests must hold: the index lies below the number of events, and an event carries it.
    // With events 0 to 2, index 3 leaves nothing selected, and IsEventDue answers false from then
    // on.
    selectedGenerateDataSP = index < std::ssize(events) && next != events.end() ? *next : nullptr;
    if (!selectedGenerateDataSP) return;
    Log("NextEvent:{} // CheckTime:{}", kEventNames.at(static_cast<size_t>((*next)->SP_type)), (*next)->checkTime);
}

void EnemyGenerator::EnemyGenerate_SP_EliteAppear() {
    Spawn(selectedGenerateDataSP->enemyID_Elite, GetEnemyGeneretePosition(kLoneSpawn));
}

// The order matters: the field is swept before the walls and markers appear, and the bosses spawn
// where their markers stood. All three waits share one token, so they can be cancelled together.
Task<> EnemyGenerator::EnemyGenerate_SP_BossAppear() {
    const GenerateSettingSpecial& event = *selectedGenerateDataSP;
    GameWatcher::Inst->SaveTemporary();
    const CancelToken token = CTS_Boss.Restart();
    UI_Manager::Inst->AroundEffect_BossAppear();
    SoundCont::Inst->PlaySE_Event(SO_SoundData::Event::bossAppear);
    co_await Delay(kBannerMs, token);

    SweepField();
    co_await Delay(kSweepMs, token);

    GameWatcher::Inst->BossButtle_Start(true);
    // Must be set before RaiseWalls, which reads it and takes no centre of its own.
    lastBossCenterPosition = ArenaCenter(event);
    GameWatcher::Inst->bossSpawnPos = lastBossCenterPosition;
    RaiseWalls(event);
    const std::vector<BossEntry> bosses = BossesOf(event, lastBossCenterPosition);
    // `at` throws if the pool holds fewer effects than there are bosses, so two bosses need a
    // particlePoolCount of at least 2.
    for (size_t i = 0; i < bosses.size(); ++i) PlayAt(*list_particle_bossPosi.at(i), bosses[i].position);
    co_await Delay(kBossMarkerMs, token);

    for (size_t i = 0; i < bosses.size(); ++i) {
        Log("SelectEnemyID:{}", bosses[i].enemyId);
        Spawn(bosses[i].enemyId, bosses[i].position);
        PlayAt(*list_particle_bossGenerate.at(i), bosses[i].position);
    }
    GameWatcher::Inst->BossButtle_CountSet(static_cast<int>(bosses.size()));
    CameraManager::Inst->ImpluseON_Damage();
}

// Walls live in a list of their own and are not touched here.
void EnemyGenerator::SweepField() {
    for (const Ref<E_controller>& enemy : list_enemyCont) {
        if (!enemy->isReusable && enemy->Get_isAlive()) enemy->EnemyDeathCall(0);
    }
}

// With a rate of 0.5, a wallSize of 20 and the hero at (4, 30), a free field gives (4, 40) and a
// vertical corridor (0, 40). The other fields use the origin, wherever the hero is.
Vec2 EnemyGenerator::ArenaCenter(const GenerateSettingSpecial& event) const {
    const Vec2 ahead = targetPlayer->Position() + Vec2{0, cntOffsetRate * static_cast<float>(event.wallSize)};
    if (thisStageData->scrollType == ScrollType::Free) return ahead;
    return {0, thisStageData->scrollType == ScrollType::MoveOnlyY ? ahead.y : 0};
}

void EnemyGenerator::RaiseWalls(const GenerateSettingSpecial& event) {
    if (event.enemyID_wall == kNoWall) return;
    const EnemyData* row = DataBase::Inst->mSO_DB_Enemy.Get_EnemyData(event.enemyID_wall);
    // An unknown id costs only the walls; the boss event goes on without them.
    if (!row) return LogFault("There is no wall enemy with the id {}", event.enemyID_wall);
    for (const Vec2& place : WallPlaces(event, thisStageData->scrollType == ScrollType::Free)) {
        E_controller& wall = Get_WallEnemy();
        wall.GetNode().SetPosition(lastBossCenterPosition + place);
        wall.Initialize(*row);
    }
}

// Searches from the front, so walls in use gather at the start of the list. EnemyDelete_WallEnemy
// builds on that order.
E_controller& EnemyGenerator::Get_WallEnemy() {
    for (const Ref<E_controller>& wall : list_enemyCont_forWall) {
        if (wall->isReusable) return *wall;
    }
    E_controller& wall = *Instantiate(pf_enemy, trans_enemyPool.Get()).GetComponent<E_controller>();
    MakeWallEnemy(wall);
    list_enemyCont_forWall.push_back(wall);
    return wall;
}

void EnemyGenerator::EnemyDelete_WallEnemy() {
    for (const Ref<E_controller>& wall : list_enemyCont_forWall) {
        // The first free wall ends the search. If 24 of 40 pooled walls were raised, the 25th
        // stops it. This holds only while walls are released together, not singly.
        if (wall->isReusable) return;
        wall->EnemyDeathCall_forWall();
    }
}

Task<> EnemyGenerator::EnemyGenerate_SP_LinerMove() {
    const GenerateSettingSpecial& event = *selectedGenerateDataSP;
    // The upper bound is excluded, so there are two to four groups, and no two of them share a
    // diagonal.
    const int groups = Random::Range(2, 5);
    const Vec2 hero = targetPlayer->Position();
    for (int group = 0; group < groups; ++group) {
        const auto [start, direction] = GetEnemyGeneretePosition_LinerFast_Base(hero, group);
        if (direction == Vec2{0, 0}) co_return;  // a field that scrolls sideways has no line rush
        for (int member = 0; member < event.enemyCount_liner; ++member) {
            // A member for whom no free spot is found is left out, and the rest of the group still
            // comes.
            const std::optional<Vec2> spot = FindFreeSpot(
                [&] { return start + GetEnemyGeneretePosition_LinerFast(member, event.enemyCount_liner); });
            if (const Ref<E_controller> enemy = spot ? Spawn(event.enemyID_liner, *spot) : nullptr) {
                enemy->Initialize_LinerFast(direction * static_cast<float>(event.moveSpeed_liner));
            }
        }
        co_await Delay(kLineGroupGapMs);
    }
}

std::pair<Vec2, Vec2> EnemyGenerator::GetEnemyGeneretePosition_LinerFast_Base(Vec2 playerPosi, int count) const {
    // Groups 0 to 3 get 45, 135, 225 and 315 degrees, a quarter turn apart.
    const Vec2 diagonal = DirectionOfHeading(static_cast<float>(count) * kPi / 2 + kPi / 4);
    const float distance = offsetPosi_linerFast + static_cast<float>(selectedGenerateData->radius);
    switch (thisStageData->scrollType) {
        case ScrollType::Free: return {playerPosi + diagonal * distance, -diagonal};
        case ScrollType::MoveOnlyY: {
            // With generateRandomDis_x at 9 the lane is 3 or -3, so x becomes one of -6, -3, 0, 3
            // and 6. The group comes from above or below and runs straight along the corridor.
            const float lane = generateRandomDis_x / 3 * RandomSide();
            const float x = lane * static_cast<float>(Random::Range(0, 3));
            const float side = RandomSide();
            return {{x, playerPosi.y + side * distance}, {0, -side}};
        }
        case ScrollType::InCollider: {
            // Here the start is measured from the origin, not from the hero, so the direction has
            // to be worked out from where he stands now.
            const Vec2 start = diagonal * generateRandomDis_Square;
            return {start, Normalized(targetPlayer->Position() - start)};
        }
        case ScrollType::MoveOnlyX: break;
    }
    return {{0, 0}, {0, 0}};
}

Vec2 EnemyGenerator::GetEnemyGeneretePosition_LinerFast(int createCount, int maxCount) const {
    // Twelve members stand 30 degrees apart, each 0 to 3 units out. Below three members the radius
    // is 0 and all share the group's start.
    const int radius = maxCount / 3 > 0 ? Random::Range(0, maxCount / 3) : 0;
    if (thisStageData->scrollType == ScrollType::MoveOnlyX) return {0, 0};
    return static_cast<float>(radius) *
           DirectionOf(360 * static_cast<float>(createCount) / static_cast<float>(maxCount));
}

// The parameters are taken by value because the coroutine still needs them after its wait.
Task<> EnemyGenerator::EnemyGenerate_BossSkill(AttackUnitData attackData, Vec2 posi) {
    if (!GameWatcher::Inst->IsPlaying()) co_return;
    const std::string& path = attackData.attackObjectPath;
    int enemyId = 0;
    const auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), enemyId);
    // The path must be a whole number that names a known enemy: "12a" stops at the letter and is
    // refused, as is an empty path. Reading *end is valid because a std::string ends in a null
    // character.
    if (error != std::errc{} || *end != '\0' || !DataBase::Inst->mSO_DB_Enemy.Get_EnemyData(enemyId)) {
        Log("Enemy generate miss.... enemyID:{}", path);
        co_return;
    }

    const bool inArena = GameWatcher::Inst->IsBossPhase();
    std::vector<Vec2> spots;
    for (int summon = 0; summon < attackData.createCount; ++summon) {
        const Vec2 direction = RandomDirection();
        const int distance = inArena ? Random::Range(10, 30) : Random::Range(5, 10);
        spots.push_back((inArena ? lastBossCenterPosition : posi) + direction * static_cast<float>(distance));
        // Playing the marker at once makes it active, so the next call of FreeSummonMarker can't
        // hand out the same one.
        PlayAt(FreeSummonMarker(), spots.back());
    }
    co_await Delay(kSummonMs);
    for (const Vec2& spot : spots) {
        // One failed spawn ends the summoning, and the remaining spots stay empty.
        if (!Spawn(enemyId, spot, false)) break;
    }
}

void EnemyGenerator::EliteDead_ParticleOn(Vec2 posi) { PlayAt(*particle_eliteDead, posi); }

void EnemyGenerator::BossDead_ParticleOn(Vec2 posi) {
    CameraManager::Inst->ImpluseON_Damage();
    PlayAt(*list_particle_bossDead.at(0), posi);
}

// Meant to run once, since a second call would append further effects. Summon markers are not made
// here; their list starts empty and grows in FreeSummonMarker.
void EnemyGenerator::MakeParticlePools() {
    for (int i = 0; i < particlePoolCount; ++i) {
        list_particle_bossPosi.push_back(MakeParticle(pf_particle_bossPosi));
        list_particle_bossGenerate.push_back(MakeParticle(pf_particle_bossGenerate));
        list_particle_bossDead.push_back(MakeParticle(pf_particle_bossDead));
    }
    particle_eliteDead = MakeParticle(pf_particle_eliteDead);
    list_particle_enemy.clear();
}

ParticleSystem& EnemyGenerator::MakeParticle(const Template& recipe) {
    return *Instantiate(recipe, &GetNode()).GetComponent<ParticleSystem>();
}

ParticleSystem& EnemyGenerator::FreeSummonMarker() {
    for (const Ref<ParticleSystem>& marker : list_particle_enemy) {
        if (!marker->GetNode().IsActiveSelf()) return *marker;
    }
    return *list_particle_enemy.emplace_back(MakeParticle(pf_particle_enmeyGenerate));
}

}  // namespace duskrun
