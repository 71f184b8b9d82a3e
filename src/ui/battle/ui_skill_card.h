#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class Image;
class Text;
struct AttackUnitSetting;
struct PowerUp_element_Load;

/// A card of the level-up choice or of the chest roulette: a skill, an evolution, a power-up or the cure.
class UI_LevelUp_SkillContent : public Component {
public:
    static constexpr int kHidden = -1;
    static constexpr int cureItemIndex = 999;

    Ref<Image> image_back, image_skill;
    Ref<Text> tmp_skillName, tmp_skillDetail;
    Ref<Node> obejct_isNew, obj_boardEff;
    /// The row of stars, and the single star that stands in for it on an evolution or the cure.
    Ref<Node> obejct_level, obejct_level_evo;
    std::vector<Ref<Image>> image_levelStars;
    Ref<Image> image_levelStars_evo;
    /// Shows which skills a power-up helps to evolve. A card may lack it.
    Ref<Node> object_evolve;
    std::vector<Ref<Image>> image_evolveIcons;
    Sprite sprite_skill, sprite_supportSkill, sprite_evolve;

    int skillIndex = kHidden;

    /// Shows the hero's skill or power-up of this id as it stands now.
    void Show(int id, bool evolveOn);
    void Initialize(const AttackUnitSetting& data);
    void Initialize_assistant(const PowerUp_element_Load& data, bool evolveOn);
    void Initialize_GetCureItem();
    void NotActivate();
    /// Fills the stars of the present level, and blinks the one that the pick would add.
    void LevelIconMod(int levelNow, bool isEvolve);
    void OnClickCallBack_skillSelect();

private:
    void Describe(int id, int level, bool isEvolution);
    void Dress(Sprite back, Sprite icon, bool isNew);

    Tween alphachange;
};

/// The share of the hero's HP that the cure card gives back.
inline constexpr float kCureCardRate = 0.3f;

/// A card as wide as the screen allows. A compact one has no hint frame, and five of them fit on a screen.
UI_LevelUp_SkillContent& BuildSkillCard(Node& parent, std::string name, bool compact);

}  // namespace duskrun
