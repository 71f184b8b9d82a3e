#pragma once

#include "engine/scene/template.h"

namespace duskrun {

class Text;

/// One floating number: it pops up, rises a little and fades. Hundreds fly at once, so it works its pose out from its
/// age instead of building tweens.
class UI_DamageContent : public Component {
public:
    Ref<Text> tmp_damage;
    bool isReusable = true;

    void DamageUI_Activate(int damage, Color color);
    void NotActivate_ToReuse();

private:
    void OnUpdate() override;
    void Pose(float presence, float rise);

    float age_ = 0;
};

/// Shows a number for every hit and cure, coloured by how it compares with the hero's attack. Its node is a canvas in
/// the world.
class UI_DamageController : public Component {
public:
    Template pf_ui_damage;
    int initialPoolCount = 0;
    Color color_white, color_yellow, color_orange, color_red, color_purple, color_green_cure;
    std::vector<Ref<UI_DamageContent>> list_damageUIPool;

    void DamageUI_Activate_AtWorldSpace(int damage, Vec2 position, bool isCure);
    void DamageUI_Activate_AtWorldSpace_player(int damage, Vec2 position);
    /// Places the number at the position's point on the screen.
    void DamageUI_Activate(int damage, Vec2 position);
    Color GetTextColor(int damage, bool isCure) const;

private:
    void OnStart() override;
    UI_DamageContent& MakeNumber();
    void Show(int damage, Vec2 position, Color color);
};

}  // namespace duskrun
