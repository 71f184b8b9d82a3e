#pragma once

#include <limits>
#include <optional>

#include "engine/scene/template.h"

namespace duskrun {

struct SO_Ani_DamageUI;
class Text;
class UI_DamageController;
enum class Phase;

/// One floating number: it pops up, rises a little and fades. Hundreds fly at once, so it works its pose out from its
/// age instead of building tweens, and the controller that made it drives it.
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

    static constexpr std::size_t kGrounded = std::numeric_limits<std::size_t>::max();

    const SO_Ani_DamageUI& Timing() const;
    /// Ages it by a frame, and puts it away at the end of its showing; false then.
    bool Age(float dt);
    /// The pose of its age.
    void PoseAtAge();
    void Pose(float presence, float rise);

    float age_ = 0;
    /// The controller that made it, its place in the controller's pool, and among the numbers on show.
    Ref<UI_DamageController> owner_;
    std::size_t slot_ = 0;
    std::size_t flight_ = kGrounded;
};

/// Shows a number for every hit and cure, coloured by how it compares with the hero's attack. Its node is a canvas in
/// the world.
class UI_DamageController : public Component {
public:
    Template pf_ui_damage;
    int initialPoolCount = 0;
    Color color_white, color_yellow, color_orange, color_red, color_purple, color_green_cure;
    std::vector<Ref<UI_DamageContent>> list_damageUIPool;
    /// How far from the point where it was shown a number can be seen, in world units. Out of the camera's view by
    /// more, a number only ages, and takes the pose of its age before it is drawn in view again. At 0 every number is
    /// posed each frame.
    float sightReach = 0;

    void DamageUI_Activate_AtWorldSpace(int damage, Vec2 position, bool isCure);
    void DamageUI_Activate_AtWorldSpace_player(int damage, Vec2 position);
    /// Places the number at the position's point on the screen.
    void DamageUI_Activate(int damage, Vec2 position);
    Color GetTextColor(int damage, bool isCure) const;

private:
    friend class UI_DamageContent;
    template <class, Phase>
    friend class Ticker;

    /// A number on show. Numbers are not moved once shown, so whether one is in sight is told from here, without
    /// reading the number.
    struct Flight {
        Ref<UI_DamageContent> number;
        /// Where its text and the text's node lie in memory, only to ask for them ahead of posing; they are reached
        /// through the number itself.
        const void* text;
        const void* textNode;
        Vec2 point;
        /// Whether its pose is that of its age.
        bool posed = true;
    };

    void OnStart() override;
    void OnEnable() override;
    /// Ages every number on show in one pass, and poses those in sight.
    void OnUpdate() override;
    /// Before drawing, poses the numbers that the camera came to see after the update.
    bool WantsTicks() const { return IsActiveAndEnabled(); }
    void Tick();
    /// The camera's view widened by the reach of a number; none when every number counts as in sight.
    std::optional<Rect> Sight() const;

    UI_DamageContent& MakeNumber();
    /// The free number that comes first in the pool, or a new one.
    UI_DamageContent& TakeNumber();
    void Show(int damage, Vec2 position, Color color);
    void Launch(UI_DamageContent& number);
    void Release(UI_DamageContent& number);
    /// Takes the flight at this place out of the list, moving the last one into it.
    void Drop(std::size_t place);

    /// The places of the free numbers in the pool, as a heap with the first on top. Hits come by the hundred in a
    /// frame, and searching the pool for a free number read every number in use.
    std::vector<std::size_t> free_;
    /// The numbers on show, in no particular order.
    std::vector<Flight> flights_;
    bool ticking_ = false;
};

}  // namespace duskrun
