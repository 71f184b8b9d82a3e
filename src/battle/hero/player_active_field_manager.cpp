/*
 * Picks the trigger shape that suits the stage's scroll type and enlarges it step by step.
 */
#include "battle/hero/player_active_field_manager.h"

#include "battle/run/game_watcher.h"
#include "engine/physics/collider.h"

namespace duskrun {
namespace {

ScrollType FieldKind() { return GameWatcher::Inst->mStageData->scrollType; }

}  // namespace

void Player_ActiveFieldManager::Initialize() {
    counter = 0;
    // InCollider fits neither test below, so it switches both shapes off.
    if (FieldKind() != ScrollType::MoveOnlyX) {
        activateArea_circle->SetEnabled(FieldKind() == ScrollType::Free);
        activateArea_box->SetEnabled(FieldKind() == ScrollType::MoveOnlyY);
    }
    ActiveAreaSizeMod();
}

// The counter is read before it rises, so the call from Initialize sets the first size. A radius
// of 80 with a rate of 0.12 then goes to 89.6 and 99.2.
void Player_ActiveFieldManager::ActiveAreaSizeMod() {
    if (FieldKind() == ScrollType::InCollider) return;
    if (FieldKind() == ScrollType::MoveOnlyY) {
        activateArea_box->SetSize({activateArea_box->Size().x, sizeY_initial * (1 + sizeUpRate_box * counter)});
    }
    if (FieldKind() == ScrollType::Free)
        activateArea_circle->SetRadius(radius_initial * (1 + counter * sizeUpRate_radius));
    ++counter;
}

}  // namespace duskrun
