/*
 * Turns a creature's design into its animation clips, computed rather than drawn by hand. The gait
 * picks a Stride, a small set of amplitudes, which StrideClip scales to the creature's size and
 * samples into looping curves for the rig; SwingParts then adds curves for the separate parts. The
 * shot is the exception: it has a few fixed keys and hands over to "Move" when it ends. Curves
 * find their nodes by path, so the names must match those that the model is built with.
 */
#include "battle/creature_design.h"
#include "battle/creature_model.h"

namespace duskrun {
namespace {

using Gait = CreatureDesign::Gait;
using Role = CreatureDesign::Role;

// Steps, not keys: a cycle has 17 keys, the last at the same angle as the first, so that a loop
// closes without a jump. With two bounces there are 8 steps for each.
constexpr int kKeysPerCycle = 16;
constexpr float kShotSeconds = 0.45f;
constexpr float kIdleSeconds = 1.6f;
/// A gait is tuned for a creature of this radius; larger ones move more slowly, and less for their size.
constexpr float kCommonRadius = 0.9f;

/// One cycle of movement. Lengths are world units and angles degrees.
struct Stride {
    // Stays above 0 even for a stride that does not move, so that its keys still lie at different
    // times.
    float seconds = 1;
    /// The body leaves the ground so often in a cycle, and so high. With 0 bounces it hovers up and down instead.
    int bounces = 0;
    float lift = 0;
    // A share of the size: what the height gains the width loses, and the other way round.
    float squash = 0;
    // How far the body tips to either side of `lean`.
    float rock = 0;
    /// Forward.
    float lean = 0;
    // Half the length of a foot's path, and also the height that the foot is lifted to.
    float step = 0;
    float wingBeat = 0;
    float sway = 0;
};

// Fields that a gait leaves out keep their 0 and switch that movement off: Float and Flap have no
// bounces and so hover, and a hopping creature does not beat its wings.
Stride StrideOf(Gait gait) {
    switch (gait) {
        case Gait::Hop:
            return {
                .seconds = 0.62f, .bounces = 1, .lift = 0.55f, .squash = 0.15f, .rock = 3, .step = 0.06f, .sway = 12};
        case Gait::Walk:
            return {.seconds = 0.5f,
                    .bounces = 2,
                    .lift = 0.16f,
                    .squash = 0.04f,
                    .rock = 4,
                    .lean = 3,
                    .step = 0.28f,
                    .wingBeat = 12,
                    .sway = 14};
        case Gait::Float:
            return {.seconds = 1.4f, .lift = 0.25f, .squash = 0.05f, .rock = 5, .lean = 3, .wingBeat = 10, .sway = 12};
        case Gait::Flap:
            return {.seconds = 0.36f, .lift = 0.16f, .squash = 0.04f, .lean = 6, .wingBeat = 34, .sway = 8};
        case Gait::Crawl:
            return {.seconds = 0.5f,
                    .bounces = 2,
                    .lift = 0.04f,
                    .squash = 0.06f,
                    .rock = 2,
                    .step = 0.14f,
                    .wingBeat = 12,
                    .sway = 12};
        case Gait::Stomp:
            return {.seconds = 0.66f,
                    .bounces = 2,
                    .lift = 0.16f,
                    .squash = 0.045f,
                    .rock = 4,
                    .step = 0.3f,
                    .wingBeat = 13,
                    .sway = 9};
        case Gait::Still: break;
    }
    // Still ends here with a stride of one second and no movement, so that a "Move" clip exists
    // for it as well.
    return {};
}

/// Samples a function of the cycle's angle, in radians.
template <class Function>
auto Cycle(float seconds, Function valueAt) {
    using Value = decltype(valueAt(0.0f));
    std::vector<typename Curve<Value>::Key> keys;
    // The end is included, which gives the closing key at 2 pi.
    for (int key = 0; key <= kKeysPerCycle; ++key) {
        const float progress = static_cast<float>(key) / kKeysPerCycle;
        keys.push_back({seconds * progress, valueAt(2 * kPi * progress)});
    }
    return Curve<Value>(std::move(keys));
}

// The third part, index 2, gives "Rig/Part2". The index is the one in the design's list.
std::string PathOfPart(size_t index) {
    return std::string(CreatureDesign::kRig) + "/" + CreatureDesign::PartName(index);
}

void SwingParts(Clip& clip, const CreatureDesign& design, const Stride& stride) {
    // Feet take turns in the order of the list: the first starts at 0, the second half a cycle
    // later, and a third is in step with the first again.
    float footPhase = 0;
    for (size_t index = 0; index < design.parts.size(); ++index) {
        const CreatureDesign::Part& part = design.parts[index];
        const float side = part.mirror ? -1 : 1;
        if (part.role == Role::Foot) {
            // A foot is lifted while it travels forward, which is to the left.
            clip.Move(PathOfPart(index), Cycle(stride.seconds, [&](float angle) {
                          // At phase 0 the foot starts at +step, is highest a quarter through,
                          // lands at -step halfway, and slides back along the ground for the other
                          // half. Cycle samples the function before it returns, so the change of
                          // phase below does not touch these keys.
                          return Vec2{std::cos(angle + footPhase), std::max(0.0f, std::sin(angle + footPhase))} *
                                 stride.step;
                      }));
            footPhase += kPi;
        } else if (part.role != Role::Body) {
            // Loose parts lag behind the body.
            const float reach = side * (part.role == Role::Wing ? stride.wingBeat : stride.sway);
            // The lag is one radian, about 0.16 of a cycle: 0.08 seconds in a walk of 0.5 seconds.
            clip.Turn(PathOfPart(index),
                      Cycle(stride.seconds, [&](float angle) { return -reach * std::sin(angle - 1); }));
        }
    }
}

// Takes the stride by value, because it is scaled to this creature before the curves are sampled.
Clip StrideClip(std::string name, const CreatureDesign& design, Stride stride) {
    // A radius of 3.6 is four times the common one and gives a bulk of 2: the cycle, the lift and
    // the step double, while squash and rock halve. Lean, wing beat and sway stay as they are. The
    // radius must be above 0, since two of the fields are divided by the bulk.
    const float bulk = std::sqrt(design.radius / kCommonRadius);
    stride.seconds *= bulk;
    stride.lift *= bulk;
    stride.step *= bulk;
    stride.squash /= bulk;
    stride.rock /= bulk;

    // From 0 at the lowest to 1 at the highest.
    const auto height = [&](float angle) {
        if (stride.bounces == 0) return 0.5f + 0.5f * std::sin(angle);
        // Half the angle for each bounce makes a bounce one half wave. Two bounces touch the
        // ground at 0, pi and 2 pi; one bounce touches it only at the ends of the cycle.
        return std::abs(std::sin(angle * static_cast<float>(stride.bounces) / 2));
    };
    const auto lift = [&](float angle) { return Vec2{0, stride.lift * height(angle)}; };
    const auto stretch = [&](float angle) {
        // The size is neutral at a height of 0.6. With a squash of 0.15 the body is 1.18 wide and
        // 0.82 high at the bottom, and 0.88 wide and 1.12 high at the top.
        return Vec2(1) + Vec2{-1, 1} * stride.squash * (2 * height(angle) - 1.2f);
    };
    const auto rock = [&](float angle) { return stride.lean + stride.rock * std::cos(angle); };

    Clip clip(std::move(name));
    clip.Move(CreatureDesign::kRig, Cycle(stride.seconds, lift))
        .Stretch(CreatureDesign::kRig, Cycle(stride.seconds, stretch))
        .Turn(CreatureDesign::kRig, Cycle(stride.seconds, rock))
        .Loop();
    SwingParts(clip, design, stride);
    return clip;
}

/// Head down, at twice the pace.
Stride Charging(Stride stride) {
    // This happens before the scaling for size, which leaves the lean alone, so large and small
    // creatures tip by the same 15 degrees and rock about that angle.
    stride.seconds /= 2;
    stride.lift /= 2;
    stride.lean = 15;
    return stride;
}

/// Rears back and swells with its wings raised, then snaps forward as the shot leaves.
Clip ShotClip(const CreatureDesign& design) {
    // The shot leaves at 0.45 * 0.8 = 0.36 seconds and the wind-up peaks at 0.288. Both follow
    // from kShotMoment, which must stay below 1 to keep the keys in order of time.
    constexpr float kShot = kShotSeconds * CreatureModel::kShotMoment;
    constexpr float kPeak = kShot * 0.8f;
    Clip clip(CreatureModel::kShotClip);
    // Both curves begin and end at rest, with scale 1 and angle 0.
    clip.Stretch(CreatureDesign::kRig,
                 {{0, {1, 1}}, {kPeak, {0.9f, 1.2f}, Ease::OutQuad}, {kShot, {1.18f, 0.84f}}, {kShotSeconds, {1, 1}}})
        .Turn(CreatureDesign::kRig, {{0, 0}, {kPeak, -11, Ease::OutQuad}, {kShot, 9}, {kShotSeconds, 0}})
        .Then("Move");
    for (size_t index = 0; index < design.parts.size(); ++index) {
        const CreatureDesign::Part& part = design.parts[index];
        if (part.role != Role::Wing && part.role != Role::Sway) continue;
        // The wings rise by 28 degrees, swing 14 past their rest as the shot leaves, and settle by
        // the end. Feet and body parts get no curve of their own.
        const float raised = part.mirror ? -28 : 28;
        clip.Turn(PathOfPart(index), {{0, 0}, {kPeak, raised, Ease::OutQuad}, {kShot, -raised / 2}, {kShotSeconds, 0}});
    }
    return clip;
}

}  // namespace

std::vector<Clip> MakeCreatureClips(const CreatureDesign& design) {
    const Stride stride = StrideOf(design.gait);
    // Breathing and striking do not depend on the gait. They have no bounces, lift or step, so the
    // body stays on the ground, the feet keep still, and the squash follows a plain sine. A
    // creature that stands still in "Move" therefore breathes in "Idle".
    const Stride breathing{.seconds = kIdleSeconds, .squash = 0.03f, .wingBeat = 5, .sway = 5};
    const Stride striking{.seconds = 0.3f, .squash = 0.08f, .rock = 7, .lean = 4, .wingBeat = 20, .sway = 22};
    return {StrideClip("Move", design, stride), StrideClip("Idle", design, breathing),
            StrideClip("Attack", design, striking), StrideClip(CreatureModel::kDashClip, design, Charging(stride)),
            ShotClip(design)};
}

}  // namespace duskrun
