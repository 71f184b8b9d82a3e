#pragma once

#include <string>
#include <string_view>

#include "battle/tags.h"
#include "engine/scene/template.h"
#include "skills/attack_object.h"

namespace duskrun {

class ParticleSystem;

namespace attack_colors {

inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kEmber = Color::Hex(0xFF6A3C);
inline constexpr Color kIce = Color::Hex(0xC4F1FF);

}  // namespace attack_colors

/// A picture of an attack with what streams from it. Whatever is left at zero or empty is left out.
struct AttackLook {
    /// It points up.
    std::string art = {};
    /// Degrees a second. Only the picture turns.
    float spin = 0;
    /// Of the glow, the motes, the trail and the hit sparks.
    Color color = Color::Hex(0xFFE873);
    /// The width of the light behind the picture.
    float glow = 0;
    /// Specks left behind each second.
    float motes = 0;
};

/// All that an ordinary attack object is made of. Lengths are world units at scale 1.
struct AttackShape {
    /// Of a round collider, unless `box` gives the size of a square one.
    float radius = 1;
    Vec2 box{0, 0};
    Vec2 offset{0, 0};
    std::string_view tag = tags::kPlayerAttack;
    /// Off for what only moves with its parent.
    bool hasBody = true;
    AttackLook look = {};
    /// For a template that serves the evolution as well.
    AttackLook evolvedLook = {};
    float trailWidth = 0;
    float trailTime = 0.14f;
};

/// A child of `parent` that shows the look.
Node& AddAttackLook(Node& parent, std::string name, const AttackLook& look);
/// Turns the node for as long as it is shown.
void AddSpin(Node& node, float degreesPerSecond);
/// Makes the node a trigger of the hero's attacks.
Collider& AddAttackTrigger(Node& node, const AttackShape& shape);
/// A fiery blast of this radius on a child of `parent`, for each `Play`.
ParticleSystem& AddBlast(Node& parent, float radius, Color color = attack_colors::kEmber);
/// Splinters that fly apart, for each `Play`.
ParticleSystem& AddShards(Node& parent, int count, Color color);
/// Flames that rise all over a circle while they play.
ParticleSystem& AddFlames(Node& parent, float radius, float rate);

/// Gives the object's node its body, collider, looks and trail, and leaves it asleep.
void ShapeAttack(AttackObject& object, const AttackShape& shape);

template <std::derived_from<AttackObject> T = AttackObject>
T& BuildAttack(Node& node, const AttackShape& shape) {
    T& object = node.Add<T>();
    ShapeAttack(object, shape);
    return object;
}

/// Registers the template of an object that needs nothing more than its shape:
///
///     RegisterAttack<Dart>("attacks/dart", {.radius = 0.6f, .look = {.art = "skills/dart"}, .trailWidth = 0.5f});
template <std::derived_from<AttackObject> T = AttackObject>
void RegisterAttack(std::string address, AttackShape shape) {
    Templates::Register(std::move(address), [shape = std::move(shape)](Node& node) { BuildAttack<T>(node, shape); });
}

}  // namespace duskrun
