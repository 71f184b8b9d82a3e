/*
 * Moves three separate demo characters from the keys, each in its own OnUpdate. Simple_Char_Move
 * and UnitControl shift their node directly, while SkeletonWarrior sets the velocity of a Body.
 * UnitControl and SkeletonWarrior also drive an Animator on the same node, whose controller has to
 * know the trigger names used here.
 */
#include "devtools/demos/demo_characters.h"

#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"

namespace duskrun::demos {
namespace {

constexpr double kSecondsBeforeRunning = 2;
constexpr float kEvadePhaseSeconds = 0.2f;
constexpr float kAxisEasePerSecond = 3;

/// The share of the way that a critically damped spring covers in this frame, starting from rest.
float DampedShare(float smoothTime) {
    // With a frame of 0.02 s and a smoothing time of 0.05 s, x is 0.8 and the share about 0.19. A
    // smoothing time of 0.03 s gives about 0.38, which is why running is faster than walking.
    const float x = 2 * Time::Delta() / smoothTime;
    return 1 - (1 + x) * std::exp(-x);
}

}  // namespace

void Simple_Char_Move::OnUpdate() {
    const float horizontal = Input::Axis("Horizontal");
    GetNode().SetPosition(GetNode().Position() +
                          Vec2{horizontal, Input::Axis("Vertical") * 0.5f} * speed * Time::Delta());
    // Without sideways input the sprite keeps facing the way it last went.
    if (const auto sprite = GetComponent<SpriteRenderer>(); sprite && horizontal != 0) sprite->flipX = horizontal < 0;
}

void UnitControl::OnUpdate() {
    Animator& animator = *GetComponent<Animator>();
    if (const float direction = Input::Axis("Horizontal"); direction != 0) Walk(direction);

    if (std::ranges::any_of(std::array{Key::A, Key::D, Key::Left, Key::Right}, Input::WasReleased)) {
        // Letting go of a walking key restarts the two seconds. Walk sets a trigger each frame, so
        // one may still be waiting; it is cleared so that it can't pull the unit out of idling.
        walkStartTime = 0;
        animator.ResetTrigger("walk");
        animator.ResetTrigger("run");
        animator.SetTrigger("idle_1");
    }
    static constexpr std::pair<Key, const char*> kMoves[] = {
        {Key::H, "skill_1"}, {Key::J, "skill_2"}, {Key::K, "skill_3"}, {Key::L, "idle_2"}, {Key::W, "jump"},
    };
    for (const auto& [key, trigger] : kMoves) {
        if (Input::WasPressed(key)) animator.SetTrigger(trigger);
    }
}

void UnitControl::Walk(float direction) {
    // Only the first frame of a walk stores the time. One begun at 10 s turns into a run just
    // after 12 s.
    if (walkStartTime == 0) walkStartTime = Time::Elapsed();
    const bool runs = Time::Elapsed() - walkStartTime > kSecondsBeforeRunning;
    GetComponent<Animator>()->SetTrigger(runs ? "run" : "walk");
    const float step = isEvade ? 0.2f : 0.1f;
    const float smoothTime = isEvade ? 0.01f : runs ? 0.03f : 0.05f;

    Node& unit = GetNode();
    // The absolute value keeps the facing steady. With the scale already at -1, multiplying by -1
    // again would turn the unit round on every frame of a walk to the left.
    unit.SetLocalScale({std::abs(unit.LocalScale().x) * direction, unit.LocalScale().y});
    unit.SetPosition(unit.Position() + Vec2{direction * step * DampedShare(smoothTime), 0});
}

// The evasion holds from 0.2 s to 0.4 s after the call. During it, Walk doubles its step and
// shortens the smoothing time.
Routine UnitControl::Evade() {
    co_await DelaySeconds(kEvadePhaseSeconds);
    isEvade = true;
    co_await DelaySeconds(kEvadePhaseSeconds);
    isEvade = false;
}

void SkeletonWarrior::OnUpdate() {
    const float ease = kAxisEasePerSecond * Time::Delta();
    // Changes by at most 3 per second, so a full push takes a third of a second. The clamp lands
    // exactly on the target, which lets the value return to a true 0 for the tests below.
    horizontal_ += std::clamp(Input::Axis("Horizontal") - horizontal_, -ease, ease);
    if (horizontal_ != 0) GetNode().SetLocalScale({horizontal_ > 0 ? 1 : -1, 1});
    Body& body = *GetComponent<Body>();
    // Vertical velocity is passed through, so that steering does not cancel a fall.
    body.SetVelocity({horizontal_ * m_speed, body.Velocity().y});

    Animator& animator = *GetComponent<Animator>();
    // One action per frame, with death before hurt before attack. AnimState is left as it was in
    // such a frame.
    if (Input::WasPressed(Key::E)) {
        animator.SetTrigger("Death");
    } else if (Input::WasPressed(Key::Q)) {
        animator.SetTrigger("Hurt");
    } else if (Input::WasPressed(Key::MouseLeft)) {
        animator.SetTrigger("Attack");
    } else {
        animator.SetInteger("AnimState", horizontal_ != 0 ? 1 : 0);
    }
}

}  // namespace duskrun::demos
