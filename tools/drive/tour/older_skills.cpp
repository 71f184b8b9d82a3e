/*
 * Photographs the older skill set in five launches, with one group of its members in each. Show
 * arms the hero with the set, raises the members and takes the picture after a delay chosen for
 * the group.
 */
#include "battle/hero/player_hp.h"
#include "battle/hero/player_manager.h"
#include "drive/run_setup.h"
#include "drive/tour.h"
#include "drive/tour/areas.h"
#include "engine/physics/character_controller.h"
#include "services/scene_names.h"
#include "skills/older/older_skill_set.h"
#include "skills/player_attack_manager.h"

namespace duskrun {
namespace {

constexpr int kShownLevel = 4;

/// These members of the older set, so many seconds after the hero has got them.
void Show(Tour& tour, std::string_view name, std::initializer_list<int> members, float seconds) {
    Driver& driver = tour.Launch(kBattleScene);
    EnterRun(driver, {});
    UntilPlayBegins(driver);
    Player_Manager& hero = *Player_Manager::Inst;
    hero.mPlayer_HP->barrierCount = std::numeric_limits<int>::max();
    hero.mMoveController2D->SetDirection({1, 0});
    // The set must be armed before the loop below, whose numbers are members of this set.
    OlderSkillSet::Arm(*hero.mPlayer_AttackManager);
    driver.Wait(3);
    for (const int member : members) {
        // The levels are gained one call at a time: {2, 5, 8} makes 3 * 4 = 12 calls. No wait
        // comes between them, so one delay serves the whole group.
        for (int level = 0; level < kShownLevel; ++level) hero.mPlayer_AttackManager->SkillLevelUp(member);
    }
    tour.Shot(name, seconds);
}

}  // namespace

void TourOlderSkills(Tour& tour) {
    Show(tour, "shots", {2, 5, 8}, 1.65f);
    Show(tour, "guards", {1, 3, 4}, 2.85f);
    Show(tour, "stars", {0, 7}, 3.42f);
    Show(tour, "bombs", {10}, 3.42f);
    Show(tour, "turning", {6, 9}, 4.4f);
}

}  // namespace duskrun
