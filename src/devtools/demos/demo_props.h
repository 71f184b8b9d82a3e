#pragma once

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

// Small components for the demonstration scenes. The game uses none of them.
namespace duskrun::demos {

/// Opens, and shows its text, while something stands in its trigger.
class Simple_Door_Interaction : public Component {
public:
    bool replaceDoorSprite = true;
    Ref<SpriteRenderer> doorSpriteObject;
    Sprite doorOpenSprite;
    Ref<Node> interactionTextObject;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider&) override { SetOpen(true); }
    void OnTriggerExit(Collider&) override { SetOpen(false); }
    void SetOpen(bool open);

    Sprite doorCloseSprite;
};

/// Zooms the camera on its object with the mouse wheel.
class CamControl : public Component {
public:
    float zoomSize = 5;

private:
    void OnUpdate() override;
};

/// Turns its object about the upright axis while the mouse is dragged. Seen flat, that narrows and mirrors it.
class CameraOrbit : public Component {
public:
    float xSpeed = 120;
    float yAngle = 0;

private:
    void OnLateUpdate() override;
};

/// Becomes one of its pieces, at random.
class LevelGeneration : public Component {
public:
    std::vector<Template> objects;

private:
    void OnStart() override;
};

class BeamSelector : public Component {
public:
    std::vector<Template> beamTemplates;
    Ref<Node> beam;

    void CreateBeam(int index);
    void Show() { Play("Show"); }
    void Hide() { Play("Hide"); }

private:
    void Play(const std::string& state);
};

/// Hears a unit's attacks, and lets an enemy take two of them and fall to the third.
class AnimationEvent : public Component {
public:
    Ref<Animator> enemy;
    int atkTimes = 0;

    void AttackStart();
    void AttackStartEffectObject() { Log("Fire Effect Object"); }
};

}  // namespace duskrun::demos
