#include "battle/hero/player_equip_rarity_skill_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_level_cont.h"
#include "battle/hero/player_manager.h"
#include "drive/run_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "enemies/e_controller.h"
#include "enemies/enemy_generator.h"
#include "persistence/records/player_save_data.h"
#include "services/scene_names.h"

namespace duskrun {
namespace {

constexpr float kNoLevelUp = 1e9f;
constexpr int kCrowdSize = 30;
/// Pieces whose excellent rarity skill leaves a zone or a blast: a fire ring every thirty seconds, a frost ring
/// that never leaves the hero, and a blast wherever an enemy falls.
constexpr std::array kZonePieces{std::pair{1, 104}, std::pair{4, 403}, std::pair{5, 503}};
constexpr float kFireRingSeconds = 30;
constexpr int kBlasts = 6;
constexpr float kApproachSeconds = 0.6f;

void Wear(PlayerSaveData& player) {
    for (const auto& [part, itemId] : kZonePieces) {
        player.S_EquipItemDatas.push_back(std::make_shared<S_EquipItemData>(
            S_EquipItemData{.id = static_cast<int>(player.S_EquipItemDatas.size()) + 1,
                            .itemId = itemId,
                            .part = part,
                            .rarity = Rarity::excellent,
                            .level = 1,
                            .isEquiped = true}));
    }
}

std::vector<Ref<E_controller>> CloseIn() {
    const Vec2 hero = Player_Manager::Inst->GetNode().Position();
    std::vector<Ref<E_controller>> crowd;
    const std::vector<int> kinds = CommonKinds();
    for (int i = 0; i < kCrowdSize; ++i) {
        const float place = static_cast<float>(i);
        crowd.push_back(EnemyGenerator::Inst->Spawn(kinds[static_cast<size_t>(i) % kinds.size()],
                                                    hero + DirectionOf(137.5f * place) * (8 + place / 5)));
    }
    return crowd;
}

/// A kill sets the blast off only now and then; here every one of a few does.
void Blast(const std::vector<Ref<E_controller>>& crowd) {
    for (size_t i = 0; i < crowd.size(); i += kCrowdSize / kBlasts) {
        if (!crowd[i]->GetNode().IsActive()) continue;
        Player_Manager::Inst->mPlayer_EquipRaritySkillManager->StartCheck(EquipRaritySkill::CheckType::atDestroyEnemy,
                                                                          crowd[i]->GetNode());
        crowd[i]->EnemyDeathCall(0);
    }
}

}  // namespace

void TourZones(Tour& tour) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, {.edit = Wear});
    UntilPlayBegins(driver);
    Player_Manager::Inst->mPlayer_HP->barrierCount = std::numeric_limits<int>::max();
    Player_Manager::Inst->mPlayer_LevelCont->requiredExp = kNoLevelUp;  // no cards in front of the skills
    tour.Shot("frost_ring", 1.5f);
    const std::vector<Ref<E_controller>> crowd = CloseIn();
    driver.Wait(kApproachSeconds);
    Blast(crowd);
    tour.Shot("blasts", 0.12f);
    driver.Until([] { return GameWatcher::Inst->gameTimer > kFireRingSeconds; }, "the fire ring", 2 * kFireRingSeconds);
    CloseIn();
    tour.Shot("fire_ring", 1.2f);
}

}  // namespace duskrun
