#include "engine/anim/clip.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace duskrun {
namespace {

Color& ColorOf(Node& node) {
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>()) return graphic->color;
    return node.GetComponent<SpriteRenderer>()->color;
}

float& AlphaOf(Node& node) {
    if (const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>()) return group->alpha;
    return ColorOf(node).a;
}

}  // namespace

Clip::Clip(std::string name) : content_(std::make_shared<Content>()) { content_->name = std::move(name); }

template <class T, class Setter>
Clip& Clip::AddTrack(ClipTarget target, Channel channel, Curve<T> curve, Setter set) {
    Lasting(curve.Duration());
    auto apply = [curve = std::move(curve), set = std::move(set)](Node& node, float time, Vec2 rest) {
        set(node, curve.At(time), rest);
    };
    content_->tracks.push_back({std::move(target), channel, std::move(apply)});
    return *this;
}

Clip& Clip::Move(ClipTarget target, Curve<Vec2> offset) {
    return AddTrack(std::move(target), Channel::Position, std::move(offset),
                    [](Node& node, Vec2 value, Vec2 rest) { node.SetLocalPosition(rest + value); });
}

Clip& Clip::Turn(ClipTarget target, Curve<float> degrees) {
    return AddTrack(std::move(target), Channel::Rotation, std::move(degrees),
                    [](Node& node, float value, Vec2 rest) { node.SetLocalRotation(rest.x + value); });
}

Clip& Clip::Scale(ClipTarget target, Curve<float> factor) {
    return AddTrack(std::move(target), Channel::Scale, std::move(factor),
                    [](Node& node, float value, Vec2 rest) { node.SetLocalScale(rest * value); });
}

Clip& Clip::Stretch(ClipTarget target, Curve<Vec2> factors) {
    return AddTrack(std::move(target), Channel::Scale, std::move(factors),
                    [](Node& node, Vec2 value, Vec2 rest) { node.SetLocalScale(rest * value); });
}

Clip& Clip::Show(ClipTarget target, Curve<bool> shown) {
    return AddTrack(std::move(target), Channel::Other, std::move(shown),
                    [](Node& node, bool value, Vec2) { node.SetActive(value); });
}

Clip& Clip::Fade(ClipTarget target, Curve<float> alpha) {
    return Drive(std::move(target), std::move(alpha), [](Node& node, float value) { AlphaOf(node) = value; });
}

Clip& Clip::Tint(ClipTarget target, Curve<Color> color) {
    return AddTrack(std::move(target), Channel::Other, std::move(color),
                    [](Node& node, Color value, Vec2) { ColorOf(node) = value; });
}

Clip& Clip::Drive(ClipTarget target, Curve<float> value, std::function<void(Node&, float)> set) {
    return AddTrack(std::move(target), Channel::Other, std::move(value),
                    [set = std::move(set)](Node& node, float now, Vec2) { set(node, now); });
}

Clip& Clip::Mark(float time, std::string name) { return AddMoment({time, std::move(name), nullptr}); }
Clip& Clip::Call(float time, std::function<void(Node&)> action) { return AddMoment({time, "", std::move(action)}); }

Clip& Clip::AddMoment(Moment moment) {
    Lasting(moment.time);
    auto& moments = content_->moments;
    const auto place = std::ranges::upper_bound(moments, moment.time, {}, &Moment::time);
    moments.insert(place, std::move(moment));
    return *this;
}

Clip& Clip::Lasting(float seconds) {
    content_->length = std::max(content_->length, seconds);
    return *this;
}

Clip& Clip::Loop() {
    content_->loops = true;
    return *this;
}

Clip& Clip::Then(std::string nextClip) {
    content_->next = std::move(nextClip);
    return *this;
}

}  // namespace duskrun
