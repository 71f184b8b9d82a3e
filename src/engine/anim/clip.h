#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/scene/node.h"

namespace duskrun {

/// The node that a track animates: a path of names below the player's node ("" is that node itself), which lets many
/// players share the clip, or one particular node.
struct ClipTarget {
    ClipTarget(const char* childPath) : path(childPath) {}
    ClipTarget(std::string childPath) : path(std::move(childPath)) {}
    ClipTarget(Ref<Node> target) : node(std::move(target)) {}
    ClipTarget(Node& target) : node(&target) {}

    std::string path;
    Ref<Node> node;
};

/// A named animation for a `ClipPlayer`: keyframed tracks and marked moments. It lasts until its last key or mark.
/// Copies share their content, so build a clip once and add it to any number of players.
///
///     Clip("Open").Turn("Lid", {{0, 0}, {0.3f, 70, Ease::OutBack}}).Mark(0.1f, "Creak").Then("Idle")
class Clip {
public:
    enum class Channel : std::uint8_t { Position, Rotation, Scale, Other };

    struct Track {
        ClipTarget target;
        Channel channel;
        /// What a track of the node's transform does to the rest value: an offset, degrees added (in x), or factors.
        Curve<Vec2> pose;
        /// Sets the value of a track of the channel `Other`.
        std::function<void(Node& node, float time)> drive;

        /// `rest` is the value that the channel had before any clip touched it; a rotation is in its x.
        void Apply(Node& node, float time, Vec2 rest) const;
    };

    struct Moment {
        float time;
        std::string name;
        std::function<void(Node& playerNode)> action;
    };

    explicit Clip(std::string name);

    /// These four are relative to the pose in which the node was built: an offset, degrees added, and factors.
    /// That pose comes back when another clip takes over.
    Clip& Move(ClipTarget target, Curve<Vec2> offset);
    Clip& Turn(ClipTarget target, Curve<float> degrees);
    Clip& Scale(ClipTarget target, Curve<float> factor);
    Clip& Stretch(ClipTarget target, Curve<Vec2> factors);

    /// Activates and deactivates the node.
    Clip& Show(ClipTarget target, Curve<bool> shown);
    /// Sets the opacity of the node's canvas group, or else of its graphic or sprite renderer.
    Clip& Fade(ClipTarget target, Curve<float> alpha);
    /// Sets the colour of the node's graphic or sprite renderer.
    Clip& Tint(ClipTarget target, Curve<Color> color);
    /// Drives anything else.
    Clip& Drive(ClipTarget target, Curve<float> value, std::function<void(Node&, float)> set);

    /// Raises the player's `marked` with this name when the clip passes `time`.
    Clip& Mark(float time, std::string name);
    /// Calls `action` with the player's node when the clip passes `time`.
    Clip& Call(float time, std::function<void(Node&)> action);

    /// Makes the clip at least this long.
    Clip& Lasting(float seconds);
    Clip& Loop();
    /// Goes on to another clip at the end, instead of holding the last pose.
    Clip& Then(std::string nextClip);

    const std::string& Name() const { return content_->name; }
    float Length() const { return content_->length; }
    bool Loops() const { return content_->loops; }
    const std::string& Next() const { return content_->next; }
    const std::vector<Track>& Tracks() const { return content_->tracks; }
    /// In order of time.
    const std::vector<Moment>& Moments() const { return content_->moments; }

private:
    struct Content {
        std::string name;
        std::string next;
        float length = 0;
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<Moment> moments;
    };

    Clip& AddPose(ClipTarget target, Channel channel, Curve<Vec2> curve);
    template <class T, class Setter>
    Clip& AddTrack(ClipTarget target, Curve<T> curve, Setter set);
    Clip& AddMoment(Moment moment);

    std::shared_ptr<Content> content_;
};

}  // namespace duskrun
