/*
 * Builds four small demo scenes in code and registers a builder for each. A builder first calls
 * BuildStage for the camera, floor and help line, then puts together its objects and their
 * components. Animate attaches the clips, which address child nodes by name, so an animated object
 * needs a child called "Body", or "Light" for a beam. State and trigger names have to match the
 * strings that the demo components send.
 */
#include "devtools/demos/demo_scenes.h"

#include "devtools/demos/demo_characters.h"
#include "devtools/demos/demo_props.h"
#include "devtools/prototype/prototype_view.h"
#include "engine/render/camera.h"
#include "engine/ui/world_canvas.h"
#include "ui/theme/theme.h"

namespace duskrun {
namespace {

using namespace demos;
using namespace theme;
using prototype::AddPicture;
using prototype::AddPoint;

/// A camera over a floor, and a line of help. Answers the screen.
Node& BuildStage(std::string help, float cameraSize) {
    Node::Create("Camera").Add<Camera>().size = cameraSize;
    auto& floor = Node::Create("Floor").Add<SpriteRenderer>(Sprite("ground/field_0"), SortingLayer::Ground);
    floor.drawMode = SpriteDrawMode::Tiled;
    floor.size = {80, 80};
    Node& screen = AddScreen("Screen");
    AddLabel(AddPanel(screen, "Help").Anchor(Anchor::Top).At(0, -30).Size(1000, 120), "Text", std::move(help))
        .Stretch(20);
    return screen;
}

Animator& Animate(Node& node, const AnimatorLayer& layer) {
    auto& animator = node.Add<Animator>();
    animator.SetController(std::make_shared<AnimatorController>(1, layer));
    return animator;
}

Clip Rock(std::string name, float degrees, float seconds) {
    // Swings to one side, through the middle to the other, and back to 0, so a loop has no jump.
    // For 6 degrees over 0.6 s, the peaks come at 0.15 s and 0.45 s.
    return Clip(std::move(name))
        .Turn("Body", {{0, 0}, {seconds / 4, degrees}, {seconds * 3 / 4, -degrees}, {seconds, 0}});
}

// Has no key that turns the body back, so the clip ends with it lying at 90 degrees.
Clip Fall(std::string name) { return Clip(std::move(name)).Turn("Body", {{0, 0}, {0.4f, 90, Ease::OutBounce}}); }

void BuildRoom() {
    BuildStage("demo_room_help", 12);
    // The same 12 that BuildStage received: CamControl writes its zoomSize to the camera each
    // frame, so its default of 5 would replace the size set there.
    FindObjectOfType<Camera>()->GetNode().Add<CamControl>().zoomSize = 12;
    Node& room = Node::Create("Room");

    Node& walker = AddPicture(room, "Walker", "prototype/ninja", {0, -2}).GetNode();
    walker.Add<Simple_Char_Move>().speed = 8;
    // Gives the walker a body and a collider that can set off the door's trigger, while
    // Simple_Char_Move goes on placing it directly.
    walker.Add<Body>(BodyType::Kinematic);
    walker.Add<CircleCollider>(0.8f);

    SpriteRenderer& picture = AddPicture(room, "Door", "prototype/door_closed", {0, 4});
    // With the walker's radius of 0.8, the door opens once the two centres are within 3.3 units.
    // They start 6 apart, so the door begins closed.
    picture.GetNode().Add<CircleCollider>(2.5f, ColliderKind::Trigger);
    auto& door = picture.GetNode().Add<Simple_Door_Interaction>();
    door.doorSpriteObject = picture;
    door.doorOpenSprite = Sprite("prototype/door_open");
    door.interactionTextObject = WorldCanvas::AddTo(AddPoint(picture.GetNode(), "Greeting", {0, 3})).GetNode();
    AddLabel(*door.interactionTextObject, "Text", "demo_door", kNumber);

    // Each spot gets the same three pieces, and LevelGeneration picks one when the scene starts.
    for (const Vec2& place : {Vec2{-4.5f, 3}, Vec2{4.5f, 2}, Vec2{-4, -7}, Vec2{3.5f, -8}}) {
        auto& spot = AddPoint(room, "Spot", place).Add<LevelGeneration>();
        for (const char* piece : {"field/rock_normal", "field/item_box", "field/chest_elite"}) {
            spot.objects.emplace_back([piece](Node& node) { node.Add<SpriteRenderer>(Sprite(piece)); });
        }
    }
}

Template Beam(Color color) {
    // The template runs anew for each beam, so each has its own light and animator. The color is
    // captured by value because the template outlives this call.
    return [color](Node& node) {
        node.SetName("Beam");
        auto& light = AddPicture(node, "Light", "fx/streak", {1.5f, 0});
        light.size = {8, 1.6f};
        light.color = color;
        // Both clips change only the second scale, so the beam opens and closes in thickness while
        // its length stays. The names are those that BeamSelector plays.
        Animate(node, AnimatorLayer()
                          .State(Clip("Show").Stretch("Light", {{0, {1, 0}}, {0.3f, {1, 1}, Ease::OutBack}}))
                          .State(Clip("Hide").Stretch("Light", {{0, {1, 1}}, {0.2f, {1, 0}}})));
    };
}

void BuildBeams() {
    Node& screen = BuildStage("demo_beams_help", 12);
    Node& stage = Node::Create("Stage");
    // At this speed, mouse movement adding up to 9 on the axis turns the stage by 90 degrees, edge
    // on.
    stage.Add<CameraOrbit>().xSpeed = 10;
    AddPicture(stage, "Caster", "enemies/watcher", {-3.5f, 0}).flipX = true;
    auto& selector = stage.Add<BeamSelector>();
    selector.beamTemplates = {Beam(kMain), Beam(kSecond), Beam(kDanger)};
    // Made at once, so that the show and hide buttons have a beam to act on before a kind is
    // picked.
    selector.CreateBeam(0);

    Node& kinds = AddRow(screen, "Kinds").Anchor(Anchor::Bottom).At(0, 220).Size(1000, 130);
    // The accents stand in the order of beamTemplates, so each button's index finds its beam.
    // Labels count from 1: the button for index 0 reads "1".
    for (int index = 0; const Accent accent : {Accent::Main, Accent::Second, Accent::Danger}) {
        AddButton(kinds, fmt::format("Beam{}", index), accent, {.text = std::to_string(index + 1)})
            .Width(250)
            ->onClick.Bind([&selector, index] { selector.CreateBeam(index); });
        ++index;
    }
    Node& switches = AddRow(screen, "Switches").Anchor(Anchor::Bottom).At(0, 60).Size(1000, 130);
    AddButton(switches, "Show", Accent::Plain, {.term = "demo_show"})->onClick.Bind(selector, &BeamSelector::Show);
    AddButton(switches, "Hide", Accent::Plain, {.term = "demo_hide"})->onClick.Bind(selector, &BeamSelector::Hide);
}

void BuildUnit() {
    BuildStage("demo_unit_help", 9);
    Node& stage = Node::Create("Stage");
    Node& target = AddPoint(stage, "Target", {2.5f, 0});
    AddPicture(target, "Body", "enemies/gloop");
    Node& unit = AddPoint(stage, "Unit", {-2, 0});
    AddPicture(unit, "Body", "prototype/guard");
    unit.Add<UnitControl>();
    auto& events = unit.Add<AnimationEvent>();
    // The target's animator becomes the enemy, so AttackStart can send "hit_1", "hit_2" and
    // "death" straight to it.
    events.enemy = Animate(target, AnimatorLayer()
                                       .State(Clip("idle"))
                                       .State(Rock("hit_1", 15, 0.2f))
                                       .State(Rock("hit_2", 30, 0.3f))
                                       .State(Fall("death"))
                                       .On("hit_1", "hit_1")
                                       .On("hit_2", "hit_2")
                                       .On("death", "death"));

    const auto skill = [&events](std::string name, float degrees) {
        // The strike lands 0.2 s into a clip of 0.5 s and the effect follows at 0.3 s. The three
        // skills report to the same AnimationEvent, so its count runs across them: one of each is
        // enough to bring the target down.
        return Rock(std::move(name), degrees, 0.5f)
            .Call(0.2f, [&events](Node&) { events.AttackStart(); })
            .Call(0.3f, [&events](Node&) { events.AttackStartEffectObject(); })
            .Then("idle_1");
    };
    AnimatorLayer moves;
    for (const Clip& clip :
         {Rock("idle_1", 2, 2).Loop(), Rock("idle_2", 12, 1).Then("idle_1"), skill("skill_1", 25), skill("skill_2", 60),
          skill("skill_3", 180),
          Clip("jump")
              .Move("Body", {{0, {0, 0}}, {0.3f, {0, 3}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InQuad}})
              .Then("idle_1")}) {
        // Trigger and state share a name, so the strings in UnitControl's key table lead directly
        // to the clips.
        moves.State(clip).On(clip.Name(), clip.Name());
    }
    // UnitControl sets "walk" or "run" on every frame of movement. The lists of starting states
    // keep those triggers from breaking into a skill or a jump: walking begins from "idle_1", and
    // running from there or from "walk".
    moves.State(Rock("walk", 6, 0.6f).Loop())
        .State(Rock("run", 10, 0.3f).Loop())
        .On("run", "run", {"idle_1", "walk"})
        .On("walk", "walk", {"idle_1"});
    Animate(unit, moves);
}

void BuildSkeleton() {
    BuildStage("demo_skeleton_help", 9);
    Node& warrior = Node::Create("Warrior");
    // Flips the picture itself. SkeletonWarrior turns the whole node by its scale, so this decides
    // which way the picture faces at a scale of 1.
    AddPicture(warrior, "Body", "enemies/skeleton").flipX = true;
    warrior.Add<Body>();
    warrior.Add<SkeletonWarrior>().m_speed = 5;
    const auto stateIs = [](int state) {
        // The number is captured by value, because the returned test is called long after stateIs
        // has ended.
        return [state](const Animator& animator) { return animator.GetInteger("AnimState") == state; };
    };
    // AnimState switches only between "Idle" and "Walk", so holding a direction does not cut off
    // an attack. The attack ends in "Idle", from where the walk resumes if AnimState is still 1.
    // "Death" lasts 2 s, much longer than its fall of 0.4 s, so the body lies there before it
    // rises.
    Animate(warrior, AnimatorLayer()
                         .State(Rock("Idle", 2, 2).Loop())
                         .State(Rock("Walk", 8, 0.4f).Loop())
                         .State(Rock("Attack", 35, 0.3f).Then("Idle"))
                         .State(Rock("Hurt", -20, 0.25f).Then("Idle"))
                         .State(Fall("Death").Lasting(2).Then("Idle"))
                         .On("Death", "Death")
                         .On("Hurt", "Hurt")
                         .On("Attack", "Attack")
                         .When(stateIs(1), "Walk", {"Idle"})
                         .When(stateIs(0), "Idle", {"Walk"}));
}

}  // namespace

void RegisterDemoScenes() {
    // Paired with kDemoScenes by position, so both lists must keep the same order and length. A
    // name added there needs its builder at the same place here.
    constexpr std::array kBuilders{BuildRoom, BuildBeams, BuildUnit, BuildSkeleton};
    for (size_t i = 0; i < kDemoScenes.size(); ++i) World::Current().RegisterScene(kDemoScenes[i], kBuilders[i]);
}

}  // namespace duskrun
