#pragma once

#include <memory>
#include <vector>

#include "data/effect_tables.h"
#include "data/run_tables.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace duskrun {

class ClipPlayer;
class ParticleSystem;
class SpriteRenderer;

/// One pooled pickup: an item lying loose, or a box that an attack must break first. When the hero touches it, it
/// swings away from him, flies into him, and gives what it holds.
class ItemController : public Component {
public:
    bool isReusable = true;
    /// Null for an empty box, and once it is released.
    const SO_ItemSetting* itemData = nullptr;
    /// It is being collected.
    bool isGet = false;
    bool inBox = false;
    /// A box's point of the lattice.
    int itemPosi_x = 0;
    int itemPosi_y = 0;

    Ref<Node> obejct_Box;
    Ref<SpriteRenderer> itemRenderer;
    Ref<SpriteRenderer> shadow;
    Ref<ClipPlayer> anim;
    Ref<ParticleSystem> particle_boxBreak, particle_itemIdling, particle_getExp;
    /// The glows, by a row's `particle_rareNumber`.
    std::vector<Ref<Node>> particle_effects;
    Ref<Collider> col;
    const SO_Ani_ItemGet* mSO_Ani_ItemGet = nullptr;

    /// For placing an item in a scene by hand.
    bool DEBUG_ITEMSET = false;
    const SO_ItemSetting* createItem = nullptr;

    void Initialize(const SO_ItemSetting& item);
    void Initialize_FieldItemBox(const SO_ItemSetting* item, Vec2Int posi);
    /// Back to the pool, ending whatever it was doing.
    void ItemGet_ToSleep();
    void FieldOut_ItemNotActivate() { ItemGet_ToSleep(); }
    /// Starts the flight to the hero. A magnet's is wider and slower.
    void GetAnimation(bool isMagnet);
    /// Squared.
    float Get_DistanceToPlayer() const;
    /// It holds an item of this type, and is not on its way to the hero.
    bool Offers(SO_ItemSetting::ItemType type) const { return itemData && itemData->Type == type && !isGet; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Wake(const SO_ItemSetting* item, bool boxed);
    void BreakBox();
    void ApplyEffect();

    // The looks, in item_controller_view.cpp.
    void ShowItem();
    void ShowBox();
    void ShowBoxBreaking();
    void ShowTakeOff();
    void ShowGlow(int number);
    /// Puts out the row's rarity glow, if it has one.
    void HideGlow();
    void CastShadow(Sprite picture);

    /// Raised on release, to take a chest's guide arrow away.
    std::shared_ptr<Event<>> eve_followUIFin;
    /// The flight, or the wait of an empty box for its release.
    Sequence getExpAnimation;
};

void BuildPickup(Node& node);

}  // namespace duskrun
