/*
 * Plays one clip at a time on a node, restoring the rest pose of the old clip when a different one
 * starts. Start binds the clip's tracks to nodes and poses its beginning; each tick then goes
 * through Step, which moves the time on, and RunTo, which poses and fires marks, until Finish ends
 * the clip or leads on to the next. Listeners may start or stop clips at any of these points. The
 * counter run_ changes whenever that happens, and the code that called them compares it to know
 * whether to go on.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/ticker.h"
#include "engine/render/camera.h"

namespace duskrun {
namespace {

using ClipTicker = Ticker<ClipPlayer, Phase::Clips>;

/// What the main camera sees while the players step themselves; nothing without a camera.
std::optional<Rect> viewOfTicks;

Vec2 Read(const Node& node, Clip::Channel channel) {
    if (channel == Clip::Channel::Position) return node.LocalPosition();
    if (channel == Clip::Channel::Rotation) return {node.LocalRotation(), 0};
    return node.LocalScale();
}

// Other is left alone, so what Show, Fade, Tint or Drive has set outlasts the clip.
void Write(Node& node, Clip::Channel channel, Vec2 value) {
    if (channel == Clip::Channel::Position) node.SetLocalPosition(value);
    if (channel == Clip::Channel::Rotation) node.SetLocalRotation(value.x);
    if (channel == Clip::Channel::Scale) node.SetLocalScale(value);
}

// A target given as a node never falls back to the path, even when that node is gone. Bind and
// Pose accept the empty reference, whereas a path that leads nowhere throws.
Ref<Node> Resolve(const ClipTarget& target, Node& playerNode) {
    if (target.node.Id() != ObjectId{}) return target.node;
    if (target.path.empty()) return playerNode;
    const Ref<Node> found = playerNode.Find(target.path);
    if (!found) throw std::invalid_argument(fmt::format("{} has no \"{}\" to animate", playerNode.Path(), target.path));
    return found;
}

}  // namespace

ClipPlayer& ClipPlayer::Add(Clip clip) {
    entries_.push_back({std::move(clip), {}});
    return *this;
}

// The clip must have been added already, since its index is what is stored.
ClipPlayer& ClipPlayer::SetDefault(std::string_view clip) {
    default_ = Require(clip);
    return *this;
}

void ClipPlayer::Play(std::string_view clip) { Start(Require(clip)); }
void ClipPlayer::Play() { Start(default_); }

void ClipPlayer::Stop() {
    // Must come before playing_ is cleared, because PoseLeftOut does nothing for a stopped player.
    PoseLeftOut();
    playing_ = false;
    ++run_;
}

// Poses the clip's beginning without starting it. The time is reset only if the clip is the
// current one.
void ClipPlayer::Rewind(std::string_view clip) { RewindAt(Require(clip)); }
void ClipPlayer::Rewind() { RewindAt(default_); }

void ClipPlayer::Advance(float seconds) { Step(seconds, true); }

void ClipPlayer::Step(float seconds, bool seen) {
    if (current_ == kNone && playOnEnable) Play();
    if (!playing_) return;
    const float length = CurrentLength();
    const bool loops = entries_[current_].clip.Loops();
    float goal = time_ + std::max(seconds * speed, 0.0f);
    // Each lap runs to the very end, so late marks fire before the clip wraps. With a length of 1,
    // a step from 0.9 to 1.2 runs to 1 and then on to 0.2. If a listener restarts or stops the
    // player, the rest of the step is dropped.
    for (; loops && length > 0 && goal >= length; goal -= length) {
        if (!RunTo(length, seen)) return;
        nextMoment_ = 0;
    }
    const bool ends = !loops && goal >= length;
    // The final pose is written even out of sight, since no later step would make up for it.
    if (RunTo(std::min(goal, length), seen || ends) && ends) Finish();
}

std::string_view ClipPlayer::CurrentClip() const {
    return current_ == kNone ? std::string_view() : entries_[current_].clip.Name();
}

float ClipPlayer::CurrentLength() const { return current_ == kNone ? 0 : entries_[current_].clip.Length(); }

ClipPlayer& ClipPlayer::Link(std::string parameter, std::string clip) {
    links_.push_back({std::move(parameter), std::move(clip)});
    return *this;
}

// A trigger that matches neither a link nor a clip is ignored.
void ClipPlayer::SetTrigger(std::string_view trigger) {
    const int index = ClipFor(trigger);
    if (index != kNone) Start(index);
}

void ClipPlayer::SetFlag(std::string_view flag, bool on) {
    const int index = ClipFor(flag);
    // Acts only on a change, so the flag can be set every frame without restarting the clip. A
    // clip that ended with nothing after it still counts as current, and turning its flag on does
    // not replay it.
    if (index != kNone && on != (index == current_)) Start(on ? index : default_);
}

// A player that was disabled while its node stayed active goes on from where it was; a stopped one
// starts over if playOnEnable is set.
void ClipPlayer::OnEnable() {
    if (playing_) {
        ClipTicker::Wake(*this);
    } else if (playOnEnable && !entries_.empty()) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    if (!GetNode().IsActive()) return Stop();
    PoseLeftOut();
}

void ClipPlayer::PoseLeftOut() {
    // Catches up only the transform tracks, which are what a step out of sight leaves out.
    if (unposed_ && playing_) Pose(current_, time_, true, false);
}

void ClipPlayer::Tick() { Step(unscaled ? Time::UnscaledDelta() : Time::Delta(), InSight()); }

void ClipPlayer::BeginTicks() {
    // Clips do not move the camera, so one look serves the whole pass.
    const Camera* camera = Camera::Main();
    viewOfTicks = camera ? std::optional(camera->ViewRect()) : std::nullopt;
}

// A reach of 3 tests a box of 6 by 6 around the node. Without a reach or a camera the node counts
// as seen.
bool ClipPlayer::InSight() const {
    if (sightReach <= 0 || !viewOfTicks) return true;
    return viewOfTicks->Overlaps(Rect::FromCenter(GetNode().Position(), Vec2(2 * sightReach)));
}

int ClipPlayer::IndexOf(std::string_view clip) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.clip.Name() == clip; });
    return found == entries_.end() ? kNone : static_cast<int>(found - entries_.begin());
}

int ClipPlayer::Require(std::string_view clip) const {
    const int index = IndexOf(clip);
    if (index == kNone) throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", GetNode().Path(), clip));
    return index;
}

// A link takes precedence and must name an existing clip. An unlinked parameter stands for the
// clip of the same name, or gives kNone.
int ClipPlayer::ClipFor(std::string_view parameter) const {
    const auto link = std::ranges::find(links_, parameter, &ParameterLink::parameter);
    return link == links_.end() ? IndexOf(parameter) : Require(link->clip);
}

void ClipPlayer::Start(int index) {
    // Binding can throw for a missing node, so it comes before anything that would disturb the
    // clip now playing.
    Bind(entries_.at(index));
    if (current_ != kNone && current_ != index) RestorePose(entries_[current_]);
    current_ = index;
    playing_ = true;
    ClipTicker::Wake(*this);
    RewindAt(index);
    entered.Raise(entries_[index].clip.Name());
}

void ClipPlayer::RewindAt(int index) {
    Bind(entries_.at(index));
    if (index == current_) {
        time_ = 0;
        nextMoment_ = 0;
        ++run_;
    }
    Pose(index, 0);
}

void ClipPlayer::Bind(Entry& entry) {
    const auto& tracks = entry.clip.Tracks();
    // Continues after the tracks already bound. Their rest values stay as first read, and tracks
    // added to the shared clip since then are picked up.
    for (std::size_t i = entry.bindings.size(); i < tracks.size(); ++i) {
        const Ref<Node> node = Resolve(tracks[i].target, GetNode());
        entry.bindings.push_back({node, node ? RestOf(*node, tracks[i].channel) : Vec2(0, 0)});
    }
}

// Another clip may have moved the node by now, so a rest value recorded by any entry is preferred
// to the present pose. If a clip has lifted a node from 0 to 4, a second clip still gets 0.
Vec2 ClipPlayer::RestOf(const Node& node, Clip::Channel channel) const {
    for (const auto& [clip, bindings] : entries_) {
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i].node.Get() == &node && clip.Tracks()[i].channel == channel) return bindings[i].rest;
        }
    }
    return Read(node, channel);
}

void ClipPlayer::Pose(int index, float time, bool transforms, bool others) {
    // Records that the transforms lag behind, for PoseLeftOut to settle.
    if (index == current_) unposed_ = !transforms;
    const bool every = transforms && others;
    // Looked up afresh for each track, since showing a node runs hooks that may add clips.
    for (std::size_t i = 0; i < entries_[index].bindings.size(); ++i) {
        const Clip::Track& track = entries_[index].clip.Tracks()[i];
        if (!every && (track.channel == Clip::Channel::Other ? !others : !transforms)) continue;
        const Binding& binding = entries_[index].bindings[i];
        if (Node* node = binding.node.Get()) track.Apply(*node, time, binding.rest);
    }
}

void ClipPlayer::RestorePose(const Entry& entry) {
    for (std::size_t i = 0; i < entry.bindings.size(); ++i) {
        const auto& [node, rest] = entry.bindings[i];
        if (node) Write(*node, entry.clip.Tracks()[i].channel, rest);
    }
}

// Returns false if a listener started, rewound or stopped the current clip, in which case the
// caller must not touch the time or marks any more.
bool ClipPlayer::RunTo(float time, bool seen) {
    const std::uint32_t run = run_;
    const auto& moments = entries_[current_].clip.Moments();
    time_ = time;
    // What a mark's listener reads is posed, in sight or not.
    Pose(current_, time, seen || (nextMoment_ < moments.size() && moments[nextMoment_].time <= time));
    while (run == run_ && nextMoment_ < moments.size() && moments[nextMoment_].time <= time) {
        const Clip::Moment& moment = moments[nextMoment_++];
        if (moment.action) {
            Guarded("clip", [&] { moment.action(GetNode()); });
        } else {
            marked.Raise(moment.name);
        }
    }
    return run == run_;
}

void ClipPlayer::Finish() {
    // A copy, because a listener may add clips and so move the entries. It shares the content and
    // costs little.
    const Clip clip = entries_[current_].clip;
    Stop();
    // Taken after Stop, which raises the counter itself. The next clip then follows only if no
    // listener of `finished` has intervened.
    const std::uint32_t run = run_;
    finished.Raise(clip.Name());
    if (run == run_ && !clip.Next().empty()) Play(clip.Next());
}

}  // namespace duskrun
