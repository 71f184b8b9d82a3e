#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace duskrun {

class Image;
class Text;

/// One owned skill or power-up on the pause screen, with its level as stars.
class UI_Pause_SkillState : public Component {
public:
    static constexpr int kEvolvedLevel = 10;

    Ref<Node> object_mainUI;
    Ref<Image> image_skill;
    std::vector<Ref<Image>> images_star_shadow, images_star;
    /// Stands alone for an evolved skill.
    Ref<Node> obj_redStar;

    void Initialize(bool isActive, Sprite icon, int level);
};

/// Stops the run and lists what the hero owns. From here the player goes on, or gives the run up.
class UI_Pause : public Component {
public:
    /// The question before giving up.
    Ref<Node> ui_object_returnHome;
    std::vector<Ref<UI_Pause_SkillState>> UI_skillState_attack, UI_skillstate_support;
    Ref<Text> tmp_version;

    void InitializeActivate(bool isActive);
    void ButtonCallBack_continue() { InitializeActivate(false); }
    void ButtonCallBack_ActivateGoHomeUI() { ui_object_returnHome->SetActive(true); }
    void ButtonCallBack_GameEndCancel() { ui_object_returnHome->SetActive(false); }
    void ButtonCallBack_GameEndGoHome();
};

}  // namespace duskrun
