/*
 * Turns what the game shows into strokes of one finger, with at least six frames between looks.
 * `Act` first lets `AnswerScreens` deal with a screen that stops time; when there is none, the
 * hero walks where `ChooseHeading` sends him. The stick and the taps share the driver's one
 * pointer, so `holding_` records whether the stick is held, and the finger must be lifted before a
 * button is tapped.
 */
#include "drive/bot.h"

#include "battle/hero/player_manager.h"
#include "battle/hero/player_power_manager.h"
#include "data/data_base.h"
#include "drive/bot_steering.h"
#include "skills/player_attack_manager.h"
#include "ui/battle/ui_level_up.h"
#include "ui/battle/ui_manager.h"

namespace duskrun {
namespace {

/// It decides ten times a second, about as often as a quick player.
constexpr int kFramesPerDecision = 6;
constexpr Vec2 kStickCentre{540, 500};
constexpr float kStickReach = 120;
constexpr int kLastWeapon = 5;

/// Evolutions first, then attacks, then the power-ups that an owned attack needs to evolve.
int Worth(int id) {
    Player_AttackManager& attacks = *Player_Manager::Inst->mPlayer_AttackManager;
    if (id == UI_LevelUp_SkillContent::cureItemIndex) return 0;
    if (id < SO_PowerUp::kFirstIndex) {
        const AttackUnitSetting& record = *attacks.Get_AttackUnitSettingData(id);
        if (record.currentState == AttackUnitSetting::EnhanceState::EvolveReady) return 100;
        // At level 3 a weapon with an id up to 5 scores 63 and another attack 53; a power-up that
        // such an attack needs scores 70.
        return (id <= kLastWeapon ? 60 : 50) + record.skillLevel;
    }
    if (!Player_Manager::Inst->mPlayer_PowerManager->EvolveSkillContainCheck(id)) {
        for (const AttackUnitSetting& record : attacks.list_attackUnitSetting) {
            const auto helped = DataBase::Inst->mSO_DB_Skill.GetSkillData_RequiredIDatEvolve(id);
            if (record.skillLevel >= 3 && std::ranges::count(helped, record.mSO_SkillParemeter_this) > 0) return 70;
        }
    }
    const auto type = static_cast<PowerUpType>(id - SO_PowerUp::kFirstIndex);
    return type <= PowerUpType::coolTimeDown ? 30 : 10;
}

}  // namespace

void Bot::Act() {
    if (!AnswerScreens()) {
        const bool mayWalk = GameWatcher::Inst && Player_Manager::Inst->mIDamagable && !Player_Manager::Inst->IsDead();
        // The last heading is fed back so that the choice can favour it. While he cannot walk it
        // is cleared, and the next walk starts without a bias.
        heading_ = mayWalk ? ChooseHeading(heading_) : Vec2{0, 0};
        Steer(heading_);
    }
    driver_.Step(kFramesPerDecision);
}

bool Bot::AnswerScreens() {
    if (Time::Scale() > 0 && GameWatcher::Inst && GameWatcher::Inst->currentGameState > GameWatcher::GameState::Ready) {
        return false;
    }
    LetGo();
    if (!UI_Manager::Inst) return true;
    for (const char* button : {"StartRun", "TreasureOK", "OpenChest"}) {
        if (!driver_.CanTap(button)) continue;
        driver_.Tap(button);
        return true;
    }
    PickCard();
    return true;
}

void Bot::PickCard() {
    Ref<UI_LevelUp_SkillContent> best;
    for (const auto& card : UI_Manager::Inst->mUI_LevelUp->array_skillContents) {
        if (!card->GetNode().IsActive()) continue;
        // A later card must be worth strictly more, so the first of equal cards is kept.
        if (!best || Worth(card->skillIndex) > Worth(best->skillIndex)) best = card;
    }
    if (best && driver_.CanTap(best->GetNode().Name())) driver_.Tap(best->GetNode());
}

void Bot::Steer(Vec2 direction) {
    if (direction == Vec2{0, 0}) return LetGo();
    if (!std::exchange(holding_, true)) driver_.Press(kStickCentre);
    // `Move` only queues the point, and the step at the end of `Act` delivers it. Heading (1, 0)
    // puts the finger at (660, 500).
    driver_.Move(kStickCentre + direction * kStickReach);
}

void Bot::LetGo() {
    if (std::exchange(holding_, false)) driver_.Release();
}

}  // namespace duskrun
