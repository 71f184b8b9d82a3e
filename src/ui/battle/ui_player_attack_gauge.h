#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class Image;

/// The gauge under the hero: his weapon's cool-down, or the rivets left in its magazine.
class UI_PlayerAttackGauge : public Component {
public:
    Ref<Node> object_coolTimeGauge, object_restBullete;
    Ref<Image> image_coolTimeGauge;
    /// One for each bullet of the magazine.
    std::vector<Ref<Image>> image_restBullete;
    bool isShowAttackUI = true;

    void Initialize(int skillIndex);
    void CoolTimeGauge_Start(float durationMs);
    /// The reload, shown over the row of rivets.
    void CoolTimeGauge_Start_FromBulleteUI(float durationMs);
    void BulletCount_Set(int maxCount);
    void RestBulletCount_Mod(int restCount, bool isUse);
    void RestBulletCount_AllCure();

private:
    Tween Fill(float durationMs);

    int localCounter_max = 0;
    int localCounter = 0;
    bool isReloadTime = false;
};

UI_PlayerAttackGauge& BuildPlayerAttackGauge(Node& node);

}  // namespace duskrun
