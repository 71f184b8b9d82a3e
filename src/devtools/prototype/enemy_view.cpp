/*
 * Assembles a guard: his animator layer, health bar, colliders, sight line and patrol points.
 * States set triggers and "speed", the layer turns these into clips, and the clips call back into
 * enemy at the moment of the blow or shot. Clips find their parts by the paths "Rig" and
 * "Rig/Blade", so the node names in BuildGuard must match.
 */
#include "devtools/prototype/behaviours.h"
#include "devtools/prototype/names.h"
#include "devtools/prototype/prototype_view.h"
#include "engine/ui/world_canvas.h"
#include "ui/theme/theme.h"

namespace duskrun::prototype {
namespace {

using std::make_shared;

// The blade is drawn back to windUp by 0.3 s, swings through to half as far on the other side by
// 0.4 s, and rests at 0.6 s. For 100 that is 100, -50, 0. The strike box opens in mid-swing at
// 0.35 s and is closed by enemyAttackBehaviour, or earlier by a hit.
Clip Strike(std::string name, float windUp) {
    return Clip(std::move(name))
        .Turn("Rig/Blade", {{0, 0}, {0.3f, windUp}, {0.4f, -windUp / 2}, {0.6f, 0}})
        .Call(0.35f, [](Node& guard) { guard.GetComponent<enemy>()->MeleeAttack(); })
        .Then("Idle");
}

AnimatorLayer GuardLayer() {
    // Strikes, shots and pulls start only from these two, so a trigger does not cut into a strike
    // already playing.
    const AnimatorLayer::Names afoot{"Idle", "Walk"};
    const Clip shot = Clip("Throw")
                          .Turn("Rig", {{0, 0}, {0.3f, 15}, {0.4f, -12}, {0.55f, 0}})
                          .Call(0.35f, [](Node& guard) { guard.GetComponent<enemy>()->Fire(); })
                          .Then("Idle");
    // "Dead" neither loops nor names a follower, so he lies in its last pose until respawn sets
    // "reset". "Idle" and "Walk" follow the "speed" that Move and the states write.
    return AnimatorLayer()
        .State(Clip("Idle").Move("Rig", {{0, {0, 0}}, {0.6f, {0, 0.08f}}, {1.2f, {0, 0}}}).Loop())
        .State(Clip("Walk").Turn("Rig", {{0, -5}, {0.25f, 5}, {0.5f, -5}}).Loop())
        .State(Strike("Chop", 100), make_shared<enemyAttackBehaviour>())
        .State(Strike("Sweep", -90), make_shared<enemyAttackBehaviour>())
        .State(shot, make_shared<enemyAttackBehaviour>())
        .State(Clip("Hurt").Turn("Rig", {{0, 25}, {0.25f, 0}}).Then("Idle"), make_shared<enemyDamageBehaviour>())
        .State(Clip("Pulled").Move("Rig", {{0, {0.5f, 0}}, {0.3f, {0, 0}}}).Then("Idle"),
               make_shared<pulledBehaviour>())
        .State(Clip("Dead").Turn("Rig", {{0, 0}, {0.3f, 90}}).Move("Rig", {{0, {0, 0}}, {0.3f, {0, -0.7f}}}))
        .On("reset", "Idle")
        .On("die", "Dead")
        .On("damage", "Hurt")
        .On("pulled", "Pulled", afoot)
        .On("attack", "Chop", afoot)
        .On("attack2", "Sweep", afoot)
        .On("throw", "Throw", afoot)
        .When([](const Animator& a) { return a.GetFloat("speed") > 0; }, "Walk", {"Idle"})
        .When([](const Animator& a) { return a.GetFloat("speed") == 0; }, "Idle", {"Walk"});
}

void BuildHealthBar(enemy& guard, Node& canvas) {
    WorldCanvas::AddTo(canvas);
    // HandleBar writes to this image, so it must be set before the guard can be hit.
    guard.enemyHealthStat.content = theme::AddGauge(canvas, "Bar", theme::kDanger).Size(240, 44)->fill;
    guard.enemyHealthStat.content->GetNode().Parent()->SetLocalScale(0.35f);
    guard.healthCanvas = canvas;
    // Stays hidden until the first hit; TakeDamage shows it.
    canvas.SetActive(false);
}

}  // namespace

// The node needs a parent, since the patrol points are added there. `patrol` is the distance he
// walks to either side of where he is placed.
enemy& BuildGuard(Node& node, float patrol) {
    node.SetTag(kEnemyTag);
    node.SetLayer(kEnemyLayer);
    node.Add<SortingGroup>();
    auto& guard = node.Add<enemy>();
    guard.speed = 3;
    guard.throwRange = 7.5f;
    guard.meleeRange = 2.2f;
    // walkingduration is left at 0, so each patrol lasts a random 1 to 9 seconds.
    guard.idleduration = 1.5f;
    guard.bullet = BuildEnemyShot;
    guard.bloodParticles = BuildBlood;
    guard.shotSound = AudioClip("effects/bow_shot");
    guard.audioSource = node.Add<AudioSource>();
    guard.rb = node.Add<Body>();
    guard.rb->HearChildContacts(true);
    node.Add<CapsuleCollider>(Vec2{1.4f, 3});

    Node& rig = node.AddChild("Rig");
    guard.Renderer = AddPicture(rig, "Body", "prototype/guard");
    AddPicture(rig, "Blade", "prototype/katana", {0.5f, -0.3f}, 1).color = Color::Hex(0xFFB0C0);
    guard.anim = node.Add<Animator>();
    guard.anim->SetController(make_shared<AnimatorController>(1, GuardLayer()));
    guard.bulletStartPos = AddPoint(node, "ShotPoint", {0.9f, -0.4f});
    BuildHealthBar(guard, AddPoint(node, "Health", {0, 2.2f}));

    Node& strike = AddPoint(node, "Strike", {1.4f, 0});
    strike.SetTag(kEnemyMeleeTag);
    strike.Add<enemyMeleeCollider>().targetTag = kNinjaTag;
    guard.MeleeCollider = strike.Add<BoxCollider>(Vec2{1.8f, 2}, ColliderKind::Trigger);
    // Closed from the start, or merely walking into the hero would count as a strike.
    guard.MeleeCollider->SetEnabled(false);

    auto& sight = node.Add<enemysight>();
    sight.enemy = guard;
    sight.sightStart = node.AddChild("Eyes");
    // Sight reaches 9, beyond the throw range of 7.5. A hero at 8 is seen and approached on
    // patrol, and shot at from 7.5 on.
    sight.sightEnd = AddPoint(node, "SightEnd", {9, 0});
    // A hero on kHiddenNinjaLayer is not in this mask, so the line passes him by.
    sight.targetLayers = LayerBit(kTerrainLayer) | LayerBit(kNinjaLayer);

    // Hung on the parent so that they stay put while he walks. Placed at x 10 with patrol 4, he
    // turns at 6 and 14.
    guard.leftTurnBackPoint = AddPoint(*node.Parent(), "PatrolLeft", node.LocalPosition() - Vec2{patrol, 0});
    guard.rightTurnBackPoint = AddPoint(*node.Parent(), "PatrolRight", node.LocalPosition() + Vec2{patrol, 0});
    return guard;
}

}  // namespace duskrun::prototype
