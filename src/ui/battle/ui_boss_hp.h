#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class CanvasGroup;
class Image;
class Text;

/// The boss's HP bar, which two bosses share one after the other, and the arrow that fills while an enemy aims a
/// charge.
class UI_BossHP : public Component {
public:
    Ref<CanvasGroup> CG_bossHP;
    Ref<Image> slider_bossHP;
    Ref<Text> tmp_bossName;
    float animationTime_gaugeUp = 0.3f;
    /// Not a time: what the bar fills up to when a boss is added.
    float animationTime_firstGaugeUp = 1;
    Ref<Node> obejct_attackReadyGauge;
    Ref<Image> image_fillGauge;

    std::vector<int> list_bossIDs;
    /// The boss that the bar follows; 0 for none.
    int selectBossID = 0;

    void BossHPGauge_Initialize(int bossID);
    void BossHPGauge_Mod(int bossID, float fillRate);
    void BossHPGauge_NotActivate();

    void AttackGaugeActivate(bool isActivate, Vec2 position);
    /// `angle` is in degrees from +x.
    void AttackGaugeMod(float fillRate, float angle);

private:
    void ShowName(int bossID);
};

}  // namespace duskrun
