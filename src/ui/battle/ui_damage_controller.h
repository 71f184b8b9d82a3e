#pragma once

#include "engine/scene/template.h"

namespace duskrun {

struct SO_Ani_DamageUI;
class Text;
class UI_DamageController;

/// One floating number: it pops up, rises a little and fades. Hundreds fly at once, so it works its pose out from its
/// age instead of building tweens.
class UI_DamageContent : public Component {
public:
    Ref<Text> tmp_damage;
    bool isReusable = true;
    /// The timings of its showing; the game's own when not set.
    const SO_Ani_DamageUI* mSO_Ani_DamageUI = nullptr;
    /// Off, a number stays shown as it appeared until it is put away.
    bool isAnimateScript = true;

    void DamageUI_Activate(int damage, Color color);
    void NotActivate_ToReuse();

private:
    friend class UI_DamageController;

    void OnUpdate() override;
    void Pose(float presence, float rise);

    float age_ = 0;
    /// The controller that made it, and its place in the controller's pool.
    Ref<UI_DamageController> owner_;
    std::size_t slot_ = 0;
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
    friend class UI_DamageContent;

    void OnStart() override;
    UI_DamageContent& MakeNumber();
    /// The free number that comes first in the pool, or a new one.
    UI_DamageContent& TakeNumber();
    void Release(std::size_t slot);
    void Show(int damage, Vec2 position, Color color);

    /// The places of the free numbers in the pool, as a heap with the first on top. Hits come by the hundred in a
    /// frame, and searching the pool for a free number read every number in use.
    std::vector<std::size_t> free_;
};

}  // namespace duskrun
