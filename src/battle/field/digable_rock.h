#pragma once

#include <array>

#include "engine/scene/template.h"

namespace duskrun {

class ClipPlayer;
class ParticleSystem;

/// One rock. The hero digs it by standing near, some enemies by walking into it, and it may leave something behind.
class DigableRock : public Component {
public:
    int maxHealth = 3;
    /// How many items it drops, and with what chance.
    int exp = 0;
    float expRate = 0;
    int coin = 0;
    float coinRate = 0;
    int healItemSpawnCount = 0;

    int currentHealth = 0;
    /// Each step of the hero's digging takes this much health and this many seconds.
    int damage = 1;
    float digInterval = 0.25f;
    /// The hero digs it in this frame.
    bool digging = false;
    /// Enemies cannot dig it, and it goes when the gate opens.
    bool isSpecialRock = false;

    Ref<ClipPlayer> anim;
    Template digEffect;
    /// From whole to nearly broken.
    std::array<Ref<Node>, 4> crackViews;
    Color rubbleColor;

    bool IsSpecialRock() const { return isSpecialRock; }
    bool Digging() const { return digging; }
    /// Its step of the frame, which the manager runs.
    void ExUpdate();
    /// A special rock feels it only with `isValidSpecialBlock`.
    void DoDamage(int val, bool isValidSpecialBlock);

private:
    void OnCreate() override { currentHealth = maxHealth; }
    /// The rock, rather than each enemy, hears the solids that lean on it: enemies touch each other far more often
    /// than they touch rocks, and a contact that no component hears costs its delivery next to nothing.
    void OnCollisionStay(const Collision& collision) override;

    /// False when that was the end of it.
    bool Withstand(int lostHealth);
    void ShowDigEffect();
    void DigOut();

    float timer = 0;
    Ref<ParticleSystem> digParticle;
};

}  // namespace duskrun
