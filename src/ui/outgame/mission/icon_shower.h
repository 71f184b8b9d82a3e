#pragma once

#include "engine/scene/template.h"
#include "engine/task/task.h"

namespace duskrun {

class QXAudio2D_ClipSO;

/// Ten icons pop up around the middle of `stage`, one after another, and fly to `target`.
Task<> ShowerIcons(Template icon, Ref<Node> stage, Vec2 target, QXAudio2D_ClipSO* sound = nullptr);

}  // namespace duskrun
