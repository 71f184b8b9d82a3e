/*
 * Sets up a small scene in which 60 creatures chase a light that follows the pointer. Steering is
 * plain physics: a force towards the light, drag to limit the pace and round colliders that keep
 * the creatures apart. The light is built first, because each creature takes it as its goal and as
 * the middle of the area it starts in.
 */
#include "devtools/sample/sample_crowd.h"

#include "battle/creature_model.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/helpers/scene_objects.h"
#include "framework/random.h"
#include "ui/theme/palette.h"

namespace duskrun {
namespace {

constexpr float kCameraSize = 24;
constexpr int kCrowdSize = 60;
constexpr float kSpawnRadius = 22;
constexpr float kDrag = 4;
constexpr float kSlowest = 4, kFastest = 8;
/// Below this sideways speed a creature keeps facing the way it does, so that a jostled one does not flicker.
constexpr float kTurnSpeed = 1.5f;
constexpr int kSparksPerPress = 24;
constexpr Vec2 kLightStart{0, -15};
constexpr const char* kModels[] = {"models/gloop", "models/bat", "models/capling",
                                   "models/ghost", "models/imp", "models/frog"};

/// Follows the pointer, and throws sparks at each press.
class Lure : public Component {
    void OnUpdate() override {
        // Without pointer events the light keeps its last place, which at first is kLightStart.
        if (Input::PointerEvents().empty()) return;
        GetNode().SetPosition(Camera::Main()->ScreenToWorld(Input::MousePosition()));
        // Comes after the move, so that the sparks leave from where the press was.
        if (Input::WasPressed(Key::MouseLeft)) GetComponent<ParticleSystem>()->Emit(kSparksPerPress);
    }
};

class Chaser : public Component {
public:
    Ref<Node> goal;
    Ref<Node> model;
    Ref<Body> body;
    float speed = 0;

private:
    void OnFixedUpdate() override {
        // Multiplying by the drag makes `speed` the pace at which a creature of mass 1 settles: at
        // speed 6 the force is 24, and a drag of 4 takes the same 24 back at a velocity of 6.
        body->AddForce(Normalized(goal->Position() - GetNode().Position()) * speed * kDrag);
        const float sideways = body->Velocity().x;
        if (std::abs(sideways) > kTurnSpeed) {
            // Moving right gives a negative scale and moving left a positive one, with the size
            // kept. The flip is on the model child, so the node with the body and collider is not
            // mirrored.
            EX_Transform::SetLocalScaleX(*model, std::copysign(model->LocalScale().x, -sideways));
        }
    }
};

Node& AddLure() {
    Node& lure = Node::Create("Lure");
    lure.SetPosition(kLightStart);
    lure.Add<Lure>();
    auto& light = lure.Add<SpriteRenderer>(Sprite("ui/glow"), SortingLayer::Decals);
    light.color = theme::kMain;
    light.size = Vec2(22);
    // In world space the sparks stay where they were thrown while the light moves on.
    lure.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/star"),
                                              .playOnEnable = true,
                                              .loop = true,
                                              .rate = 24,
                                              .lifetime = {0.5f, 0.9f},
                                              .speed = {3, 10},
                                              .drag = 2,
                                              .size = {0.6f, 1.3f},
                                              .spin = {-180, 180},
                                              .color = theme::kGold,
                                              .worldSpace = true});
    return lure;
}

void AddChaser(Node& crowd, Node& lure) {
    Node& creature = crowd.AddChild("Creature");
    creature.SetPosition(lure.Position() + Random::insideUnitCircle() * kSpawnRadius);
    Chaser& chaser = creature.Add<Chaser>();
    chaser.goal = lure;
    chaser.speed = Random::Range(kSlowest, kFastest);
    chaser.model = creature.AddChild("Model");
    chaser.body = creature.Add<Body>();
    chaser.body->SetDrag(kDrag);
    // Otherwise bumps between the round colliders would roll the creature over.
    chaser.body->FreezeRotation(true);
    // The model is built within this call, since its radius sizes the collider: 1 becomes 1.3. The
    // model's node must therefore be set before.
    creature.Add<CircleCollider>(BuildCreatureModel(*chaser.model, Random::ElementAtRandom(kModels)).radius * 1.3f);
}

}  // namespace

void BuildSampleCrowd() {
    Node::Create("Camera").Add<Camera>().size = kCameraSize;
    auto& ground = Node::Create("Ground").Add<SpriteRenderer>(Sprite("ground/field_0"), SortingLayer::Ground);
    ground.drawMode = SpriteDrawMode::Tiled;
    ground.size = Vec2(2 * kCameraSize);

    Node& lure = AddLure();
    Node& crowd = Node::Create("Crowd");
    for (int i = 0; i < kCrowdSize; ++i) AddChaser(crowd, lure);
}

}  // namespace duskrun
