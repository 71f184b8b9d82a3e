/*
 * Builds the hero from nothing but code: his clips and animator layers, his child objects, and the
 * references that his components need. `BuildNinja` is the entry and calls the other builders,
 * which fill in the fields of `ninja`. Triggers, node paths and layer positions are matched by
 * name or number with the code that sets them, so a change on one side needs the same change on
 * the other. Clip events also call back into the hero during a slash.
 */
#include "devtools/prototype/behaviours.h"
#include "devtools/prototype/katana.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/ninja_companions.h"
#include "devtools/prototype/prototype_view.h"
#include "devtools/prototype/ranged_controller.h"

namespace duskrun::prototype {
namespace {

using std::make_shared;

Clip Legs(Clip clip, float front, float back) {
    return clip.Turn("Rig/FrontLeg", {{0, front}}).Turn("Rig/BackLeg", {{0, back}});
}

// The first and last keys are equal, so the loop has no jump. At 45 degrees over 0.4 seconds the
// front leg goes 45, -45 at 0.2, then 45, and the back leg does the opposite.
Clip Stride(std::string name, float seconds, float degrees) {
    const auto swing = [=](float side) {
        return Curve<float>{{0, side}, {seconds / 2, -side, Ease::InOutSine}, {seconds, side, Ease::InOutSine}};
    };
    return Clip(std::move(name)).Turn("Rig/FrontLeg", swing(degrees)).Turn("Rig/BackLeg", swing(-degrees)).Loop();
}

// The flash comes at 0.15 seconds, the same delay after which `MeleeAttack` opens the colliders,
// so the two times should change together. The animated node itself must carry the `ninja`
// component.
Clip Slash(std::string name, float from, float to) {
    return Clip(std::move(name))
        .Turn("Rig/Arm", {{0, 0}, {0.12f, from}, {0.2f, to}, {0.34f, 0}})
        .Call(0.1f, [](Node& hero) { hero.GetComponent<ninja>()->MeleeAttackSound(); })
        .Call(0.15f, [](Node& hero) { hero.GetComponent<ninja>()->MeleeAttackEffect(); })
        .Then("Idle");
}

// The absolute value matters because the hero reports a negative speed when he backs away in the
// ranged stance.
bool IsMoving(const Animator& animator) { return std::abs(animator.GetFloat("speed")) > 0.1f; }
bool IsStill(const Animator& animator) { return !IsMoving(animator); }

AnimatorLayer BodyLayer() {
    const AnimatorLayer::Names afoot{"Idle", "Run"};
    // Hurt and Dead are left out, so a hurt or dead hero cannot be pulled into an attack, a throw
    // or another flinch. Dead has no following clip either: the "idle" trigger, which `Respawn`
    // sets, brings him back.
    const AnimatorLayer::Names free{"Idle", "Run", "Jump", "Somersault", "Slash", "Cut", "Throw"};
    return AnimatorLayer()
        .State(Clip("Idle").Stretch("Rig", {{0, {1, 1}}, {0.7f, {1.02f, 0.97f}}, {1.4f, {1, 1}}}).Loop(),
               make_shared<LayerBehaviour>())
        .State(Stride("Run", 0.4f, 45).Turn("Rig", {{0, -10}}), make_shared<WalkBehaviour>())
        .State(Clip("Jump").Stretch("Rig", {{0, {0.85f, 1.15f}}, {0.3f, {1, 1}}}).Then("Idle"),
               make_shared<JumpBehaviour>())
        .State(Clip("Somersault").Turn("Rig", {{0, 0}, {0.45f, -360}}).Then("Idle"), make_shared<JumpBehaviour>())
        .State(Slash("Slash", 110, -70), make_shared<AttackBehaviour>())
        .State(Slash("Cut", -90, 80), make_shared<AttackBehaviour>())
        .State(Clip("Throw").Turn("Rig/Arm", {{0, 0}, {0.14f, 130}, {0.22f, -20}, {0.3f, 0}}).Then("Idle"),
               make_shared<AttackBehaviour>())
        .State(Clip("Hurt").Turn("Rig", {{0, 20}, {0.2f, 0}}).Then("Idle"), make_shared<DamageBehaviour>())
        .State(Clip("Dead").Turn("Rig", {{0, 0}, {0.3f, 90}}).Move("Rig", {{0, {0, 0}}, {0.3f, {0, -0.7f}}}),
               make_shared<DeathBehaviour>())
        .On("idle", "Idle")
        .On("die", "Dead")
        .On("damage", "Hurt", free)
        .On("attack", "Slash", free)
        .On("attack2", "Cut", free)
        .On("throw", "Throw", free)
        .On("jump", "Jump", afoot)
        .On("jump2", "Somersault", afoot)
        .When(IsMoving, "Run", {"Idle"})
        .When(IsStill, "Idle", {"Run"});
}

AnimatorLayer CrouchingLayer() {
    const auto low = [](Clip clip) {
        // The drop makes up for the squash: a point 1.5 below the rig's origin goes to 1.5 * 0.7 +
        // 0.45 = 1.5, so the feet stay on the ground.
        return clip.Stretch("Rig", {{0, {1.12f, 0.7f}}}).Move("Rig", {{0, {0, -0.45f}}});
    };
    // Both triggers end in the same low pose. He looks upright again because `Crouch` sets the
    // weight of this layer to 0.
    return AnimatorLayer()
        .State(low(Clip("Low")), make_shared<StandLayer>())
        .State(low(Clip("Duck")).Lasting(0.1f).Then("Low"), make_shared<CrouchLayer>())
        .On("crouch", "Duck")
        .On("standup", "Low");
}

/// In the order of `ninja::Layer`.
AnimatorController NinjaController() {
    // Scaling the arm to nothing hides the katana, as the ranged profile draws its own weapon.
    const AnimatorLayer stance =
        AnimatorLayer()
            .State(Clip("Aim").Scale("Rig/Arm", {{0, 0}}))
            .State(Clip("Shoot").Scale("Rig/Arm", {{0, 0}}).Turn("Rig", {{0, 6}, {0.1f, 0}}).Then("Aim"),
                   make_shared<ShootBehaviour>())
            .On("shoot", "Shoot");
    const AnimatorLayer air = AnimatorLayer().State(Legs(Clip("Air"), 50, -30), make_shared<LandingBehaviour>());
    // `OnCollisionEnter` plays this state by its name.
    const AnimatorLayer wall = AnimatorLayer().State(Legs(Clip("Wall Stand"), 70, 40).Turn("Rig", {{0, 8}}));
    // The body is layer 0, so the stance is 1, and the air pose stands at both 2 and 5. Each place
    // has a weight of its own, for the katana and for the ranged stance.
    return {BodyLayer(), stance, air, wall, CrouchingLayer(), air};
}

std::shared_ptr<AnimatorController> RangedControllerFor(std::string_view picture) {
    // The sprite is captured by value because the clips outlive this call. Each clip sets the
    // picture itself, so swapping the controller also swaps the bow for the musket.
    const auto holding = [sprite = Sprite(picture)](std::string name) {
        return Clip(std::move(name)).Drive("Weapon", {{0, 0}}, [sprite](Node& weapon, float) {
            weapon.GetComponent<SpriteRenderer>()->sprite = sprite;
        });
    };
    const AnimatorLayer weapon =
        AnimatorLayer()
            .State(holding("Aim"))
            .State(holding("Shoot").Move("Weapon", {{0, {-0.4f, 0}}, {0.12f, {0, 0}}}).Then("Aim"),
                   make_shared<ShootBehaviour>())
            .State(holding("Reload").Turn("Weapon", {{0, 0}, {0.15f, 60}, {0.35f, 0}}).Then("Aim"),
                   make_shared<MusketReloadBehaviour>())
            .On("shoot", "Shoot")
            .On("reload", "Reload");
    // The second layer is `kAirAimLayer`, which lifts the weapon by 0.1 while he is in the air.
    return make_shared<AnimatorController>(
        AnimatorController{weapon, AnimatorLayer().State(Clip("Air").Move("Weapon", {{0, {0, 0.1f}}}))});
}

void BuildGhost(Node& node) {
    // The picture starts empty, and `ninjaGhost` gives it the hero's current sprite.
    auto& image = AddPicture(node, "Image", "", {0, 0.3f}, -5);
    image.additive = true;
    const AnimatorLayer fade =
        AnimatorLayer().State(Clip("Fade").Tint("", {{0, Color::Hex(0x7A5CFF, 0.4f)}, {0.3f, Color::Clear()}}));
    image.GetNode().Add<Animator>().SetController(make_shared<AnimatorController>(1, fade));
}

Node& BuildShadowEffect(Node& node) {
    auto& ghost = node.Add<ninjaGhost>();
    // A ghost lives 1.5 seconds, so this delay allows about 25 of them at once. Each has faded out
    // after 0.3 seconds.
    ghost.ghostDelay = 0.06f;
    ghost.NinjaGhost = BuildGhost;
    AddPicture(node, "Haze", "fx/smoke", {0, -0.9f}, -4).size = {3, 1.4f};
    const auto haze = [](std::string name, float alpha) {
        return Clip(std::move(name)).Tint("Haze", {{0, Color::Hex(0x7A5CFF, alpha)}});
    };
    const AnimatorLayer layer = AnimatorLayer()
                                    .State(haze("Open", 0))
                                    .State(haze("Stealth", 0.5f))
                                    .When([](const Animator& a) { return a.GetBool("stealth"); }, "Stealth", {"Open"})
                                    .When([](const Animator& a) { return !a.GetBool("stealth"); }, "Open", {"Stealth"});
    // The animator must sit on this node, where `Crouch` looks for it to set "stealth".
    node.Add<Animator>().SetController(make_shared<AnimatorController>(1, layer));
    return node;
}

Collider& AddReach(Node& node, Vec2 size, Vec2 offset) {
    auto& reach = node.Add<BoxCollider>(size, ColliderKind::Trigger);
    reach.SetOffset(offset);
    return reach;
}

void BuildKatana(ninja& hero, Node& katana) {
    hero.Katana = katana;
    // The reach covers 0.5 to 5.5 in front of him, and a wall mirrors it through the katana's
    // scale. `MeleeAttack` finds it as the collider on this node, so the damaging edge gets a
    // child node of its own.
    AddReach(katana, {5, 1.6f}, {3, 0}).SetEnabled(false);
    auto& dash = katana.Add<katanaCollider>();
    dash.targetTags = {kEnemyTag};
    auto& streak = AddPicture(hero.GetNode(), "Dash", "fx/streak", {-2, 0}, -3);
    streak.size = {5, 2};
    dash.katanaDash = streak.GetNode();
    // The streak stays hidden outside a dash.
    dash.katanaDash->SetActive(false);

    Node& edge = katana.AddChild("Edge");
    edge.SetTag(kKatanaTag);
    hero.katanaInflictDamageArea = AddReach(edge, {2.4f, 2.4f}, {1.4f, 0});
    hero.katanaInflictDamageArea->SetEnabled(false);
    hero.katanaEffectPos = AddPoint(hero.GetNode(), "FlashPoint", {1.2f, 0.2f});
    hero.katanaFlashEffect = BuildSlashFlash;
}

void BuildRangedProfile(ninja& hero, Node& profile) {
    hero.rangedProfile = profile;
    // The clips of `RangedControllerFor` address this child as "Weapon".
    AddPicture(profile, "Weapon", "prototype/bow", {0.9f, 0}, 3);
    AddPoint(profile, "FirePoint", {1.4f, 0});
    hero.rangedAnimator = profile.Add<Animator>();

    auto& weapon = profile.Add<RangedWeapon>();
    weapon.arrowTemplate = BuildArrow;
    weapon.bulletTemplate = BuildMusketBall;
    weapon.RangedProfileAnim = hero.rangedAnimator;
    weapon.Ninja = hero;

    auto& aim = profile.Add<RangedController>();
    aim.anim = hero.rangedAnimator;
    aim.bowAnimatorController = RangedControllerFor("prototype/bow");
    aim.musketAnimatorController = RangedControllerFor("prototype/musket");
    aim.anim->SetController(aim.bowAnimatorController);
    aim.ninja = hero;
    aim.diffStartPos = profile;
    aim.rangedWeapon = weapon;
    aim.bowCrosshair = Sprite("prototype/crosshair_bow");
    aim.musketCrosshair = Sprite("prototype/crosshair_musket");
    hero.rangedController = aim;
    // The profile stays off until `TakeStance` shows it.
    profile.SetActive(false);
}

}  // namespace

ninja& BuildNinja(Node& node) {
    node.SetTag(kNinjaTag);
    node.SetLayer(kNinjaLayer);
    node.Add<SortingGroup>().sortingOrder = 1;
    auto& hero = node.Add<ninja>();
    // These replace the defaults and must be in place before `OnStart`, which derives the air
    // speed from `MoveSpeed`.
    hero.Jumpspeed = 23;
    hero.MoveSpeed = 13;
    hero.stealthMoveSpeed = 5;
    hero.damageSources = {kEnemyMeleeTag, kEnemyShotTag};
    hero.setDefaultInputs();
    hero.rb = node.Add<Body>();
    hero.rb->FreezeRotation(true);
    hero.ninjaCollider = node.Add<CapsuleCollider>(Vec2{1.4f, 3});

    Node& rig = node.AddChild("Rig");
    AddPicture(rig, "Body", "prototype/ninja", {0, 0.3f}, 1);
    AddPicture(rig, "BackLeg", "prototype/ninja_leg", {-0.25f, -0.6f});
    AddPicture(rig, "FrontLeg", "prototype/ninja_leg", {0.25f, -0.6f});
    AddPicture(rig, "Arm", "prototype/katana", {0.45f, -0.2f}, 2);
    hero.anim = node.Add<Animator>();
    hero.anim->SetController(make_shared<AnimatorController>(NinjaController()));

    Node& feet = node.AddChild("GroundCheck");
    // The trigger spans 1.35 to 1.65 below the origin, across the lower end of the capsule, both
    // standing and crouched. At 0.9 wide against 1.4, it does not reach out to a wall at his side.
    AddReach(feet, {0.9f, 0.3f}, {0, -1.5f});
    feet.Add<ninjaGroundCheck>().groundTags = {kGroundTag};
    hero.shadowEffect = BuildShadowEffect(node.AddChild("ShadowEffect"));
    hero.ninjastarpos = node.AddChild("StarPoint");
    BuildKatana(hero, node.AddChild("Katana"));
    BuildRangedProfile(hero, node.AddChild("RangedProfile"));

    hero.ninjastar = BuildStar;
    hero.dustEffect = BuildDust;
    hero.bloodParticles = BuildBlood;
    hero.audioSource = node.Add<AudioSource>();
    // The swings need neighbouring slots, because `MeleeAttackSound` draws from the range between
    // them. Slot 7 gets no clip, as the enum jumps from 6 to 8.
    const std::pair<size_t, const char*> sounds[] = {
        {ninja::kSwing1, "katana_swing_1"},
        {ninja::kSwing2, "katana_swing_2"},
        {ninja::kThrow, "star_throw"},
        {ninja::kJump, "jump"},
        {ninja::kLand, "land"},
        {ninja::kBowShot, "bow_shot"},
        {ninja::kMusketShot, "musket_shot"},
        {ninja::kMusketEmpty, "musket_empty"},
    };
    for (const auto& [slot, name] : sounds) hero.sounds.at(slot) = AudioClip(fmt::format("effects/{}", name));
    return hero;
}

}  // namespace duskrun::prototype
