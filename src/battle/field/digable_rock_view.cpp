/*
 * Builds the rock templates and the shared rubble effect, and hands both to a new
 * `DigableRockManager`. A `RockKind` holds what differs between rocks; `RockTemplate` turns it
 * into a function that sets up the node, its collider, the `DigableRock` values and, through
 * `AddLook`, the picture. The templates run later, when the manager instantiates them, so they
 * must own whatever they use. `BuildRocks` has to run before the manager's `Init`, which picks
 * among these templates.
 */
#include "battle/field/digable_rock.h"
#include "battle/field/digable_rock_manager.h"
#include "battle/layers.h"
#include "battle/tags.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun {
namespace {

/// Neighbours leave no gap that anyone could pass, and the round ends let walkers slide past a corner.
constexpr Vec2 kSolidSize{4.4f, 3.4f};
// The first colour of all chips and, at part opacity, the colour of the dust.
constexpr Color kStone = Color::Hex(0xA79DB8);

/// What makes one kind of rock.
struct RockKind {
    // Kept as a bare pointer inside the template, so the text must live as long as the template
    // does. String literals do.
    const char* art;
    int health = 3;
    int exp = 0;
    int coin = 0;
    int heal = 0;
    bool special = false;
    Color rubble = Color::Hex(0x746A8F);
};

// Used for the small spray while digging and for the larger burst when a rock breaks. World space
// matters for the latter: the one rubble node jumps to each broken rock, and chips still in flight
// must not jump with it.
ParticleSettings Chips(int count, ParticleRange size, Color color) {
    return {.sprite = Sprite("fx/shard"),
            .duration = 0,
            .burst = count,
            .shape = ParticleShape::Circle,
            .radius = 1.4f,
            .lifetime = {0.3f, 0.55f},
            .speed = {5, 12},
            .gravity = 26,
            .size = size,
            .rotation = {0, 360},
            .spin = {-500, 500},
            .color = kStone,
            .color2 = color,
            .worldSpace = true};
}

// Fills the parts of the rock that show: the picture, the crack stages, the hit clip and the
// colours. The clip is static, so it is built once, with the first rock, and then added to each.
void AddLook(DigableRock& rock, const RockKind& kind) {
    static const Clip struck = Clip("DigRockAnim")
                                   .Stretch("", {{0, {1.08f, 0.88f}}, {0.2f, {1, 1}, Ease::OutBack}})
                                   .Turn("", {{0, 0}, {0.04f, 3}, {0.1f, -2}, {0.18f, 0}});
    // Half the solid height, 1.7 units, below the centre, so that drawing order goes by the rock's
    // foot and not by its middle.
    rock.GetNode().Add<SortingGroup>().sortOffsetY = -kSolidSize.y / 2;
    Node& look = rock.GetNode().AddChild("Look");
    look.Add<SpriteRenderer>(Sprite(kind.art));
    rock.anim = look.Add<ClipPlayer>().Add(struck);
    for (size_t stage = 0; stage < rock.crackViews.size(); ++stage) {
        Node& view = look.AddChild("Cracks");
        // Stage 0 is the whole rock. It gets a node without a picture, so that every slot of
        // `crackViews` is filled, and the crack pictures are numbered from 1.
        if (stage > 0) view.Add<SpriteRenderer>(Sprite(fmt::format("field/rock_crack_{}", stage)));
        view.SetActive(stage == 0);
        rock.crackViews[stage] = view;
    }
    rock.rubbleColor = kind.rubble;
    // The colour is copied into the function because the rock keeps it after this call, when the
    // reference `kind` can no longer be relied on.
    rock.digEffect = [color = kind.rubble](Node& node) {
        node.Add<ParticleSystem>(Chips(6, {0.5f, 1}, color)).ignoreGroup = true;
    };
}

Template RockTemplate(RockKind kind) {
    // Captured by value, since the argument is gone by the time a rock is instantiated.
    return [kind](Node& node) {
        node.SetName("Rock");
        node.SetTag(tags::kDigable);
        node.SetLayer(layers::kRock);
        node.Add<CapsuleCollider>(kSolidSize);

        auto& rock = node.Add<DigableRock>();
        rock.maxHealth = kind.health;
        rock.exp = kind.exp;
        // A rate of 1 goes with any amount above zero: the rock with `exp = 3` gets 1, a plain one
        // gets 0. The coin rate follows the same rule.
        rock.expRate = kind.exp > 0 ? 1 : 0;
        rock.coin = kind.coin;
        rock.coinRate = kind.coin > 0 ? 1 : 0;
        rock.healItemSpawnCount = kind.heal;
        rock.isSpecialRock = kind.special;
        AddLook(rock, kind);
    };
}

// The chips sit on the node itself and the dust on a child, so a search from the node reaches
// both. `Remove` recolours only the returned chips; the dust stays stone-coloured.
ParticleSystem& AddRubble(Node& node) {
    node.AddChild("Dust").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/smoke"),
                                                               .burst = 7,
                                                               .shape = ParticleShape::Circle,
                                                               .radius = 1.5f,
                                                               .lifetime = {0.35f, 0.6f},
                                                               .speed = {2, 5},
                                                               .drag = 4,
                                                               .size = {2.2f, 3.2f},
                                                               .sizeOverLife = {{0, 0.7f}, {1, 1.2f}},
                                                               .rotation = {0, 360},
                                                               .color = kStone.WithAlpha(0.55f),
                                                               .worldSpace = true,
                                                               .sortingOrder = -1});
    // The second `kStone` is only a starting value, as `Remove` writes the broken rock's colour
    // over it before each burst.
    return node.Add<ParticleSystem>(Chips(14, {0.9f, 1.8f}, kStone));
}

}  // namespace

DigableRockManager& BuildRocks(Node& node) {
    auto& rocks = node.Add<DigableRockManager>();
    rocks.pf_normal = RockTemplate({.art = "field/rock_normal"});
    // With 6 health it lasts twice as long as the default of 3.
    rocks.pf_hard = RockTemplate({.art = "field/rock_hard", .health = 6, .rubble = Color::Hex(0x4B4670)});
    // Treasure is kept for the hero.
    rocks.pf_expRock =
        RockTemplate({.art = "field/rock_exp", .exp = 3, .special = true, .rubble = Color::Hex(0x3DDBC0)});
    rocks.pf_coinRock =
        RockTemplate({.art = "field/rock_coin", .coin = 3, .special = true, .rubble = Color::Hex(0xFFC53D)});
    rocks.pf_healRock =
        RockTemplate({.art = "field/rock_heal", .heal = 1, .special = true, .rubble = Color::Hex(0xFF5470)});
    rocks.rubble = AddRubble(node.AddChild("Rubble"));
    return rocks;
}

}  // namespace duskrun
