#pragma once

namespace duskrun {

/// One floor of a run. It needs the objects that survive from the start-up scene.
void BuildBattleScene();

}  // namespace duskrun
