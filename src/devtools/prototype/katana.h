#pragma once

#include "devtools/prototype/ninja.h"
#include "engine/render/sprite.h"

namespace duskrun::prototype {

/// The katana's reach: the hero dashes up to the first target that it touches in a slash.
class katanaCollider : public Component {
public:
    TagList targetTags;
    Ref<Node> katanaDash;
    bool sliding = false;

    void deactiveSlide() { katanaDash->SetActive(false); }

private:
    void OnCreate() override { Ninja = GetComponentInParent<ninja>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnFixedUpdate() override;
    Task<> StopSliding();

    Ref<ninja> Ninja;
    Ref<Node> Target;
    /// From the target to the point that the hero dashes towards.
    Vec2 proximityLimit;
};

/// The flash of a slash, which grows for a tenth of a second.
class katanaFlashing : public Component {
public:
    Sprite flashing01, flashing02;

    void Initialize(int attack, bool isRight) {
        randomizedAttack = attack;
        directionIsRight = isRight;
    }

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    float flashingSize = 0.1f;
    float increasingRate = 25;
    bool directionIsRight = true;
    int randomizedAttack = 1;
};

}  // namespace duskrun::prototype
