/*
 * Builds a pickup's nodes once and afterwards only switches, resizes and replays them, so that one
 * pooled pickup can serve as a box and as an item in turn. BuildPickup stores the parts in the
 * controller's fields, and the Show methods rely on them being there. The clips find their targets
 * by the child names "Item" and "Box", which must stay the same in both places. The looks follow
 * the state kept by ItemController, and those that read the row need itemData to be set.
 */
#include "battle/items/item_controller.h"
#include "battle/layers.h"
#include "data/data_base.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/core/random_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun {
namespace {

constexpr float kTouchRadius = 1.1f;
constexpr int kNoGlow = -1;
constexpr const char* kBoxArt = "field/item_box";

/// How far a pickup's clips may carry its picture: the pop's leap and the largest scale, with two units more for what
/// the camera moves after the clips of a frame, following the hero and shaking.
float ReachOfClips(Sprite picture) {
    const Vec2 size = picture.WorldSize();
    // The 1.6 and 1.3 repeat the leap in Pop and the largest scale in Fly, and have to change with
    // them. A picture of 2 by 3 units reaches 1.6 + 1.3 * 3 + 2 = 7.5.
    return 1.6f + 1.3f * std::max(size.x, size.y) + 2;
}

/// Hundreds of pickups share these.
void AddClips(ClipPlayer& player) {
    // The picture has its full size at 0.25 s, while it is still falling from the top of its leap,
    // and lands at 0.5 s. Bob starts from the same resting point, so the change does not show.
    static const Clip pop =
        Clip("Pop")
            .Scale("Item", {{0, 0.2f}, {0.25f, 1, Ease::OutBack}})
            .Move("Item", {{0, {0, 0}}, {0.16f, {0, 1.6f}, Ease::OutQuad}, {0.5f, {0, 0}, Ease::OutBounce}})
            .Then("Bob");
    static const Clip bob =
        Clip("Bob")
            .Move("Item", {{0, {0, 0}}, {0.7f, {0, 0.3f}, Ease::InOutSine}, {1.4f, {0, 0}, Ease::InOutSine}})
            .Loop();
    // Only the scale is animated here; the way to the hero is tweened on the pickup's own node by
    // GetAnimation.
    static const Clip fly = Clip("Fly").Scale("Item", {{0, 1}, {0.12f, 1.3f, Ease::OutQuad}, {0.5f, 0.85f}});
    // The first key lies at 1.6 s, so the movement of each 2.1 s round falls in its last half
    // second.
    static const Clip box =
        Clip("Box").Stretch("Box", {{1.6f, {1, 1}}, {1.72f, {1.12f, 0.88f}}, {2.1f, {1, 1}, Ease::OutElastic}}).Loop();
    player.Add(pop).Add(bob).Add(fly).Add(box);
}

Node& AddGlow(Node& parent) {
    Node& node = parent.AddChild("Glow");
    // Order -1 puts the glow behind the item's picture, which shares its sorting layer.
    auto& glow = node.Add<SpriteRenderer>(Sprite("fx/glow"), SortingLayer::Items, -1);
    glow.size = {7, 7};
    glow.color = Color::Hex(0xFFC53D, 0.6f);
    glow.additive = true;
    return node;
}

void AddParticles(ItemController& pickup) {
    Node& node = pickup.GetNode();
    // No splinter lives longer than 0.35 s, the time that an empty box stays active. A longer life
    // here needs a longer kEmptyBoxSeconds, or the splinters vanish with the node.
    pickup.particle_boxBreak = node.AddChild("Splinters")
                                   .Add<ParticleSystem>(ParticleSettings{
                                       .sprite = Sprite("fx/shard"),
                                       .duration = 0,
                                       .burst = 14,
                                       .shape = ParticleShape::Circle,
                                       .radius = 0.8f,
                                       .lifetime = {0.25f, 0.35f},
                                       .speed = {6, 15},
                                       .gravity = 25,
                                       .size = {0.8f, 1.5f},
                                       .rotation = {0, 360},
                                       .spin = {-600, 600},
                                       .color = Color::Hex(0xEBA860),
                                       .color2 = Color::Hex(0x935330),
                                       .worldSpace = true,
                                   });
    // This one loops, so ShowTakeOff has to stop it; the other two are single bursts.
    pickup.particle_itemIdling = node.AddChild("Twinkle").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/spark"),
        .loop = true,
        .rate = 4,
        .shape = ParticleShape::Circle,
        .radius = 1.6f,
        .lifetime = {0.5f, 0.8f},
        .gravity = -2,
        .size = {0.7f, 1.2f},
        .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
        .color = Color::Hex(0xFFF6E5),
    });
    // In world space the sparks stay where the hero touched the pickup while it swings away.
    pickup.particle_getExp = node.AddChild("Glint").Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite("fx/spark"),
        .duration = 0,
        .burst = 4,
        .lifetime = 0.25f,
        .speed = {3, 6},
        .size = {0.6f, 1},
        .color = Color::Hex(0xB9FFF0),
        .worldSpace = true,
    });
}

}  // namespace

void ItemController::ShowItem() {
    obejct_Box->SetActive(false);
    itemRenderer->sprite = itemData->itemSprite;
    itemRenderer->SetEnabled(true);
    CastShadow(itemData->itemSprite);
    ShowGlow(itemData->particle_rareNumber);
    // A box that breaks has started the sparkle already.
    if (itemData->particle_rareNumber != kNoGlow && !particle_itemIdling->IsPlaying()) particle_itemIdling->Play();
    // Keeps a heap of drops from bobbing in step.
    anim->speed = RandomSource::Cosmetic().Range(0.85f, 1.15f);
    anim->sightReach = ReachOfClips(itemData->itemSprite);
    anim->Play("Pop");
}

void ItemController::ShowBox() {
    obejct_Box->SetActive(true);
    itemRenderer->SetEnabled(false);
    CastShadow(Sprite(kBoxArt));
    // A box shows no glow whatever it holds, and itemData may be null here.
    ShowGlow(kNoGlow);
    anim->sightReach = ReachOfClips(Sprite(kBoxArt));
    anim->Play("Box");
}

void ItemController::ShowBoxBreaking() {
    obejct_Box->SetActive(false);
    // If an item comes out, ShowItem follows and casts a new shadow in that item's size; an empty
    // box stays without one.
    shadow->SetEnabled(false);
    particle_boxBreak->Play();
    // Sparkles for whatever comes out, even a row without a glow, for which ShowItem alone would
    // start nothing.
    if (itemData) particle_itemIdling->Play();
}

void ItemController::ShowTakeOff() {
    particle_itemIdling->Stop();
    shadow->SetEnabled(false);
    anim->Play("Fly");
}

void ItemController::ShowGlow(int number) {
    // Lights the glow at this index and puts out the rest. kNoGlow is -1 and the count starts at
    // 0, so it matches none; nor does a number past the end of the list.
    for (int i = 0; const Ref<Node>& glow : particle_effects) glow->SetActive(i++ == number);
}

void ItemController::HideGlow() {
    if (itemData->particle_rareNumber != kNoGlow) ShowGlow(kNoGlow);
}

void ItemController::CastShadow(Sprite picture) {
    const Vec2 size = picture.WorldSize();
    // Width follows the picture and height is 0.35 of that width. A picture of 2 by 3 gets a
    // shadow of 2 by 0.7, set 1.35 below the centre, a little above the lower edge at 1.5.
    shadow->size = {size.x, size.x * 0.35f};
    shadow->GetNode().SetLocalPosition({0, -size.y * 0.45f});
    shadow->SetEnabled(true);
}

void BuildPickup(Node& node) {
    node.SetName("Item");
    node.SetLayer(layers::kPickup);
    auto& pickup = node.Add<ItemController>();
    pickup.mSO_Ani_ItemGet = &DataBase::Inst->mSO_Ani_ItemGet;
    pickup.col = node.Add<CircleCollider>(kTouchRadius, ColliderKind::Trigger);

    pickup.shadow = node.AddChild("Shadow").Add<SpriteRenderer>(Sprite("fx/shadow"), SortingLayer::Shadows);
    pickup.obejct_Box = node.AddChild("Box");
    pickup.obejct_Box->Add<SpriteRenderer>(Sprite(kBoxArt), SortingLayer::Actors).sortOffsetY = -1;
    pickup.itemRenderer = node.AddChild("Item").Add<SpriteRenderer>(Sprite(), SortingLayer::Items);
    // The position in this list is the particle_rareNumber, so with one entry only number 0 glows;
    // a further number needs its own glow here.
    pickup.particle_effects = {AddGlow(node)};
    pickup.anim = node.Add<ClipPlayer>();
    // The clips are added once per pickup, before any Show method can play them by name.
    AddClips(*pickup.anim);
    AddParticles(pickup);
}

}  // namespace duskrun
