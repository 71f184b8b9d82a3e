/*
 * Registers the templates for all that the weapons fire or swing, and adds one controller node for
 * each weapon kind. Shots need only a shape and a look, while slash, wave and hammer have builders
 * of their own. Slash and hammer also get a clip through Animate, and that clip, not the end of
 * the life, takes them off the screen.
 */
#include "engine/anim/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "skills/attack_roster.h"
#include "skills/attack_template.h"
#include "skills/weapon/weapon_controller.h"
#include "skills/weapon/weapon_object.h"

namespace duskrun {
namespace {

using namespace attack_colors;
using WeaponObject = Player_attackSkill_000;

// These templates share one class and set only shape and look. What differs in play, such as
// whether an enemy stops the shot, follows at run time from skillIndex and isEvolve.
void RegisterShots() {
    RegisterAttack<WeaponObject>(
        "attacks/throwing_pick",
        {.radius = 0.9f, .look = {.art = "skills/throwing_pick", .spin = -1200, .color = kCream}, .trailWidth = 0.9f});
    RegisterAttack<WeaponObject>(
        "attacks/throwing_pick_evo",
        {.radius = 1.1f,
         .look = {.art = "skills/throwing_pick_evo", .spin = -1500, .color = kGold, .glow = 5, .motes = 24},
         .trailWidth = 1.2f});
    RegisterAttack<WeaponObject>(
        "attacks/rivet_gun", {.radius = 0.7f, .look = {.art = "skills/rivet"}, .trailWidth = 0.6f, .trailTime = 0.08f});
    RegisterAttack<WeaponObject>("attacks/rivet_gun_evo",
                                 {.radius = 0.85f,
                                  .look = {.art = "skills/rivet_evo", .color = kEmber, .glow = 4.5f, .motes = 24},
                                  .trailWidth = 0.9f,
                                  .trailTime = 0.1f});
    RegisterAttack<WeaponObject>("attacks/gravel_blaster",
                                 {.radius = 0.75f,
                                  .look = {.art = "skills/gravel", .spin = 700, .color = kCream},
                                  .trailWidth = 0.8f,
                                  .trailTime = 0.09f});
    RegisterAttack<WeaponObject>("attacks/gravel_blaster_evo",
                                 {.radius = 0.8f,
                                  .look = {.art = "skills/gravel_evo", .spin = 700, .color = kGold, .glow = 3},
                                  .trailWidth = 0.8f,
                                  .trailTime = 0.08f});

    // The evolved blade casts plain and evolved fans in turn, so one shape has both looks.
    const AttackShape shard{.box = {4.6f, 2.2f},
                            .tag = tags::kSword,
                            .look = {.art = "skills/sunshard", .color = kGold, .glow = 6},
                            .evolvedLook = {.art = "skills/sunshard_evo", .color = kEmber, .glow = 7, .motes = 12}};
    // Live starts a shard at a fifth of its scale and lets it grow for its whole life, so the
    // shape gives the final size: 4.6 by 2.2 begins as 0.92 by 0.44.
    RegisterAttack<WeaponObject>("attacks/sunshard_blade", shard);
    RegisterAttack<WeaponObject>("attacks/sunshard_blade_evo", shard);
}

/// Gives a slash or a swing its clip, which fades its looks from `fadeFrom` seconds on and hides them at `gone`.
void Animate(WeaponObject& object, Clip clip, float fadeFrom, float gone) {
    for (const Ref<Node>& look : {object.object_normal, object.obejct_evo}) {
        // A look can be absent, as the evolved one is where a template names none, and then has
        // nothing to fade.
        if (!look) continue;
        clip.Fade(look->Child(0), {{fadeFrom, 1}, {gone, 0}});
    }
    // EndSet leaves an object with a clip on screen, so this call has to remove it. At `gone` the
    // node goes inactive if the life is over, and stays active if it still runs.
    clip.Call(gone, [&object](Node& node) { node.SetActive(object.IsLiving()); });
    // Setting anim_skill is what makes Live trigger the clip and EndSet leave the hiding to it.
    // Live asks for kAttackClip, so the clip passed in must bear that name.
    object.anim_skill = object.GetNode().Add<ClipPlayer>().Add(std::move(clip));
}

/// The slash lies with its left side away from the hero, and reaches back almost to his feet.
void BuildSlash(Node& node, const AttackLook& look) {
    // Along its own x axis the box spans -3.5 to 8.5. Left points away from the hero, so at the
    // default offset of 10 it covers from 1.5 to 13.5 units from him.
    auto& slash =
        BuildAttack<WeaponObject>(node, {.box = {12, 7}, .offset = {2.5f, 0}, .tag = tags::kSword, .look = look});
    Node& picture = *slash.object_normal;
    Clip cut(WeaponObject::kAttackClip);
    // Left is outwards, so going from 4.5 to 1.5 the picture slides away from the hero while it
    // opens to full size.
    cut.Move(picture, {{0, {4.5f, 0}}, {0.14f, {1.5f, 0}, Ease::OutCubic}})
        .Stretch(picture, {{0, {0.55f, 0.4f}}, {0.14f, {1, 1}, Ease::OutCubic}})
        .Turn(picture, {{0, -24}, {0.3f, 6, Ease::OutCubic}});
    Animate(slash, std::move(cut), 0.2f, 0.38f);
}

// The mark isSubObject keeps a wave from curing, which is left to the slash itself. It has no
// clip, so it is hidden as soon as its life ends, like a shot.
void BuildWave(Node& node) {
    BuildAttack<WeaponObject>(node, {.box = {2.6f, 5.5f},
                                     .tag = tags::kSword,
                                     .look = {.art = "skills/sickle_wave", .color = kCream, .motes = 16},
                                     .evolvedLook = {.art = "skills/sickle_wave_evo", .color = kGold, .motes = 24}})
        .isSubObject = true;
}

/// The controller turns the root, which stands where the hero did; the hammer reaches up from there.
void BuildHammer(Node& root) {
    root.SetName("HammerSwing");
    // The hammer is a child, so that turning the root swings it about the root's position. Its box
    // spans 0.7 to 9.7 above that point.
    auto& hammer =
        BuildAttack<WeaponObject>(root.AddChild("Hammer"), {.box = {5, 9},
                                                            .offset = {0, 5.2f},
                                                            .hasBody = false,
                                                            .look = {.art = "skills/sledgehammer", .color = kEmber},
                                                            .evolvedLook = {.art = "skills/sledgehammer_evo"}});
    Clip swing(WeaponObject::kAttackClip);
    const Curve<float> reach = {{0, 0.7f}, {0.1f, 1, Ease::OutBack}};
    // Both looks get the same curve, so the swing is alike whichever of them shows. OutBack
    // carries the scale a little past 1 before it settles.
    swing.Scale(hammer.object_normal, reach).Scale(hammer.obejct_evo, reach);
    Animate(hammer, std::move(swing), 0.26f, 0.38f);
}

// Only a picture with a clip: no attack object is built here, so the ring itself hits nothing.
void BuildAroundSlash(Node& root) {
    root.SetName("AroundSlash");
    Node& ring = root.AddChild("Ring");
    // Transparent until the clip plays, and the clip ends on 0 again, so the ring shows only
    // during a spin.
    ring.Add<SpriteRenderer>(Sprite("skills/sunshard_spin"), SortingLayer::Skills).color.a = 0;
    ring.Add<ClipPlayer>().Add(Clip(WeaponObject::kAttackClip)
                                   .Turn("", {{0, 0}, {0.35f, -420, Ease::OutQuad}})
                                   .Scale("", {{0, 0.8f}, {0.35f, 1.25f, Ease::OutQuad}})
                                   .Fade("", {{0.12f, 1}, {0.35f, 0}}));
}

}  // namespace

void AddWeapons(Node& parent) {
    RegisterShots();
    Templates::Register("attacks/moss_sickle",
                        [](Node& node) { BuildSlash(node, {.art = "skills/sickle_slash", .color = kCream}); });
    Templates::Register("attacks/moss_sickle_evo",
                        [](Node& node) { BuildSlash(node, {.art = "skills/sickle_slash_evo", .color = kGold}); });
    Templates::Register("attacks/moss_sickle_sub", BuildWave);
    // One builder serves both names, because the hammer carries its plain and its evolved look
    // together.
    Templates::Register("attacks/sledgehammer", BuildHammer);
    Templates::Register("attacks/sledgehammer_evo", BuildHammer);

    // The index is the weapon kind and so the skill index too. A new kind gets a controller only
    // if kWeaponKindCount grows with the enum.
    for (int kind = 0; kind < kWeaponKindCount; ++kind) {
        Node& node = parent.AddChild(fmt::format("Weapon{}", kind));
        // Every controller is given the spin's template, but only the sunshard blade instantiates
        // it, in OnFirstLevel.
        node.Add<Player_AttackCont_000>(static_cast<WeaponKind>(kind)).skill005_aroundSlash = BuildAroundSlash;
    }
}

}  // namespace duskrun
