#include "battle/field/game_clear_gate.h"

#include "battle/hero/player_manager.h"
#include "battle/run/game_watcher.h"
#include "battle/tags.h"
#include "engine/physics/collider.h"

namespace duskrun {

void GameClearGate::Admit(Collider& other) {
    // The next floor would start from a dead hero's snapshot.
    if (isEntryGate || !other.GetNode().HasTag(tags::kPlayer) || Player_Manager::Inst->IsDead()) return;
    isEntryGate = true;
    GameWatcher::Inst->OnEnterToGate();
}

}  // namespace duskrun
