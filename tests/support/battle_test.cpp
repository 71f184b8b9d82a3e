/*
 * Launches the battle scene through the driver, clears its field, and acts on the hero and the
 * enemies through the game's own managers. A Start must come before the other helpers, which rely
 * on the scene's singletons.
 */
#include "support/battle_test.h"

#include "battle/field/digable_rock.h"
#include "battle/field/digable_rock_manager.h"
#include "battle/hero/player_hp.h"
#include "battle/hero/player_power_manager.h"
#include "battle/items/item_controller.h"
#include "battle/items/item_generator.h"
#include "enemies/e_controller.h"
#include "enemies/enemy_generator.h"
#include "services/scene_names.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {

// The driver goes first, so that faults raised while the game shuts down are counted too.
void BattleTest::TearDown() {
    driver.reset();
    EXPECT_EQ(FaultCount() - faultsBefore_, 0) << "faults";
}

void BattleTest::Start(const RunSetup& setup) {
    driver.emplace(DriverOptions{.settings = {.scene = kBattleScene}});
    EnterRun(*driver, setup);
    UntilPlayBegins(*driver);
}

void BattleTest::StartQuiet(const RunSetup& setup) {
    Start(setup);
    EmptyTheField();
}

void BattleTest::EmptyTheField() {
    EnemyGenerator::Inst->GameOverCallBack();
    // Walks a copy, since removing a rock may change the manager's list during the loop.
    for (const auto& rock : std::vector(DigableRockManager::Inst->list)) DigableRockManager::Inst->Remove(*rock);
    for (const auto& item : ItemGenerator::Inst->list_itemContPool) item->ItemGet_ToSleep();
}

void BattleTest::Disarm() { Hero().mPlayer_AttackManager->GameOver_AttackStop(); }

E_controller& BattleTest::Spawn(int enemyId, Vec2 offset) {
    const Ref<E_controller> enemy = EnemyGenerator::Inst->Spawn(enemyId, Hero().GetNode().Position() + offset);
    // A spawned enemy may be inactive at first, so the game is stepped until it is active.
    Until([&] { return enemy->GetNode().IsActive(); });
    return *enemy;
}

// The id goes to both managers, as it may name a skill or a power-up. The icon is set once, after
// the last level.
void BattleTest::Give(int id, int levels) {
    for (int i = 0; i < levels; ++i) {
        Hero().mPlayer_AttackManager->SkillLevelUp(id);
        Hero().mPlayer_PowerManager->PowerLevelUp_Ingame(id);
    }
    UI_Manager::Inst->UI_LevelUpIconSet(id);
}

void BattleTest::Hurt(int damage) {
    Hero().mPlayer_HP->currentPlayerState = Player_HP::playerState::Normal;
    Hero().mIDamagable->AttackDamage(damage, SO_Ani_DamageColor::ColorType::White, 0);
}

}  // namespace duskrun
