#pragma once

#include "engine/scene/node.h"

namespace duskrun {

/// The gauge under the hero: his weapon's cool-down, or the rivets left in its magazine.
class UI_PlayerAttackGauge : public Component {
public:
    void Initialize(int skillIndex);
    void CoolTimeGauge_Start(float durationMs);
    /// The reload, shown over the row of rivets.
    void CoolTimeGauge_Start_FromBulleteUI(float durationMs);
    void BulletCount_Set(int maxCount);
    void RestBulletCount_Mod(int restCount, bool isUse);
    void RestBulletCount_AllCure();
};

}  // namespace duskrun
