#pragma once

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace duskrun {

class CanvasGroup;
class ParticleSystem;

/// A staged super level-up: the camera closes in, a picture of the hero cuts in, and a set of skills leaps to a level.
/// Nothing in the game starts it.
class Player_Special : public Component {
public:
    Ref<CanvasGroup> CG_levelUp;
    Ref<ParticleSystem> particle_powerUp;
    int FOV_zoom = 15;
    float changeTime_zoom = 0.15f;
    float duration_zoom = 1.5f;
    std::vector<int> superLevelupSkillIndex;
    int skillLevel = 0;

    Task<> PlayerSpecial_Start();
    void SkillLevelUp();
};

}  // namespace duskrun
