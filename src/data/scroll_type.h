#pragma once

namespace duskrun {

/// How a stage's field scrolls and the camera follows the hero.
enum class ScrollType { Free, MoveOnlyX, MoveOnlyY, InCollider };

}  // namespace duskrun
