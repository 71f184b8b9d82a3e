/*
 * Builds clips by appending tracks and moments to a content object that copies of a clip share, so
 * a change through one copy shows in the others. Moves, turns and scales become pose curves
 * relative to a rest value, while the remaining tracks become functions that set a value outright.
 * Whatever is added stretches the clip's length to cover it. Players read the content back and
 * call Track::Apply with a time and the rest value they recorded.
 */
#include "engine/anim/clip.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace duskrun {
namespace {

// A node without a graphic must have a sprite renderer.
Color& ColorOf(Node& node) {
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>()) return graphic->color;
    return node.GetComponent<SpriteRenderer>()->color;
}

float& AlphaOf(Node& node) {
    if (const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>()) return group->alpha;
    return ColorOf(node).a;
}

/// A turn's degrees and a scale's single factor, as the pose of a node's transform.
Curve<Vec2> AsPose(const Curve<float>& curve, bool uniform) {
    // A turn of 90 becomes {90, 0}, and a uniform scale of 1.5 becomes {1.5, 1.5}. Times and
    // easing carry over.
    std::vector<Curve<Vec2>::Key> keys;
    keys.reserve(curve.Keys().size());
    for (const auto& [time, value, ease] : curve.Keys()) keys.push_back({time, {value, uniform ? value : 0}, ease});
    return Curve<Vec2>(std::move(keys));
}

}  // namespace

void Clip::Track::Apply(Node& node, float time, Vec2 rest) const {
    switch (channel) {
        case Channel::Position: return node.SetLocalPosition(rest + pose.At(time));
        case Channel::Rotation: return node.SetLocalRotation(rest.x + pose.At(time).x);
        case Channel::Scale: return node.SetLocalScale(rest * pose.At(time));
        case Channel::Other: return drive(node, time);
    }
}

Clip::Clip(std::string name) : content_(std::make_shared<Content>()) { content_->name = std::move(name); }

Clip& Clip::AddPose(ClipTarget target, Channel channel, Curve<Vec2> curve) {
    // The duration must be read before the curve is moved from.
    Lasting(curve.Duration());
    content_->tracks.push_back({std::move(target), channel, std::move(curve), nullptr});
    return *this;
}

// Hides the value type T inside a function, so that tracks of colours, flags and numbers fit in
// one list.
template <class T, class Setter>
Clip& Clip::AddTrack(ClipTarget target, Curve<T> curve, Setter set) {
    Lasting(curve.Duration());
    auto drive = [curve = std::move(curve), set = std::move(set)](Node& node, float time) {
        set(node, curve.At(time));
    };
    content_->tracks.push_back({std::move(target), Channel::Other, Curve<Vec2>(), std::move(drive)});
    return *this;
}

Clip& Clip::Move(ClipTarget target, Curve<Vec2> offset) {
    return AddPose(std::move(target), Channel::Position, std::move(offset));
}

Clip& Clip::Turn(ClipTarget target, Curve<float> degrees) {
    return AddPose(std::move(target), Channel::Rotation, AsPose(degrees, false));
}

Clip& Clip::Scale(ClipTarget target, Curve<float> factor) {
    return AddPose(std::move(target), Channel::Scale, AsPose(factor, true));
}

Clip& Clip::Stretch(ClipTarget target, Curve<Vec2> factors) {
    return AddPose(std::move(target), Channel::Scale, std::move(factors));
}

Clip& Clip::Show(ClipTarget target, Curve<bool> shown) {
    return AddTrack(std::move(target), std::move(shown), [](Node& node, bool value) { node.SetActive(value); });
}

Clip& Clip::Fade(ClipTarget target, Curve<float> alpha) {
    return Drive(std::move(target), std::move(alpha), [](Node& node, float value) { AlphaOf(node) = value; });
}

// Writes alpha too. On a node without a canvas group, a Fade at the same time sets that same
// alpha, and the track added later wins.
Clip& Clip::Tint(ClipTarget target, Curve<Color> color) {
    return AddTrack(std::move(target), std::move(color), [](Node& node, Color value) { ColorOf(node) = value; });
}

Clip& Clip::Drive(ClipTarget target, Curve<float> value, std::function<void(Node&, float)> set) {
    return AddTrack(std::move(target), std::move(value), std::move(set));
}

Clip& Clip::Mark(float time, std::string name) { return AddMoment({time, std::move(name), nullptr}); }
Clip& Clip::Call(float time, std::function<void(Node&)> action) { return AddMoment({time, "", std::move(action)}); }

Clip& Clip::AddMoment(Moment moment) {
    Lasting(moment.time);
    auto& moments = content_->moments;
    // Players walk the moments in order and stop at the first one still ahead, so the list must
    // stay sorted. The upper bound puts a moment after those of equal time, which then fire in the
    // order they were added.
    const auto place = std::ranges::upper_bound(moments, moment.time, {}, &Moment::time);
    moments.insert(place, std::move(moment));
    return *this;
}

// Only ever lengthens: at a length of 0.3, asking for 0.2 changes nothing and 0.5 gives 0.5.
Clip& Clip::Lasting(float seconds) {
    content_->length = std::max(content_->length, seconds);
    return *this;
}

// A looping clip with a length above 0 does not reach its end, so a name given to Then has no
// effect on it.
Clip& Clip::Loop() {
    content_->loops = true;
    return *this;
}

// Only the name is stored. It is looked up when the clip ends, so the next clip may be added to
// the player later.
Clip& Clip::Then(std::string nextClip) {
    content_->next = std::move(nextClip);
    return *this;
}

}  // namespace duskrun
