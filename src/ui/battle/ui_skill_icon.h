#pragma once

#include "engine/scene/node.h"

namespace duskrun {

/// The row of the skills that the hero owns, each with its cool-down.
class UI_Skillicon : public Component {
public:
    void SKillIcon_Set(int skillIndex);
    void SkillIcon_Set_Evolve(int skillIndex);
    /// `ratio` is the share of the cool-down that is still to run.
    void RefreshSkillCoolTimeGauge(int skillIndex, float ratio);
};

}  // namespace duskrun
