#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace duskrun {

class Image;

/// One slot of the row.
class UI_SkillIcon_setter : public Component {
public:
    static constexpr int kFree = -1;

    Ref<Image> image_skillicon, coolDownGaugeImg, coolDownGaugeBack;
    bool isShowCoolDownGauge = true;
    int skillIndex = kFree;

    void Initialize();
    void Set_Skillicon(int index, Sprite sprite);
    void RefreshCoolTimeGauge(float ratio);
};

/// The row of the skills that the hero owns, each with its cool-down.
class UI_Skillicon : public Component {
public:
    std::vector<Ref<UI_SkillIcon_setter>> list_skillicons_attack;

    void SKillIcon_Set(int skillIndex);
    void SkillIcon_Set_Evolve(int skillIndex);
    /// `ratio` is the share of the cool-down that is still to run.
    void RefreshSkillCoolTimeGauge(int skillIndex, float ratio);

private:
    void OnCreate() override;
    Ref<UI_SkillIcon_setter> SlotShowing(int skillIndex) const;
};

}  // namespace duskrun
