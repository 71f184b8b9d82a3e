/*
 * Runs layered state machines and poses nodes from the clips of their current states. Each late
 * update first collects the transitions that are due, then enters their states, advances every
 * playhead and finally writes the pose. Playheads point straight into the controller's layers, so
 * a controller must stay unchanged while an animator uses it. Rest values, recorded when a channel
 * is first animated, are the base from which every pose is computed.
 */
#include "engine/anim/animator.h"

#include <algorithm>

namespace duskrun {

// States are found by clip name and the first match wins, so a second state of the same name in a
// layer could not be reached by name.
AnimatorLayer& AnimatorLayer::State(Clip clip, std::shared_ptr<StateBehaviour> behaviour) {
    states_.push_back({std::move(clip), std::move(behaviour)});
    return *this;
}

AnimatorLayer& AnimatorLayer::On(std::string trigger, std::string to, Names from) {
    transitions_.push_back({std::move(trigger), nullptr, std::move(to), std::move(from)});
    return *this;
}

// An empty `from` would match the target state too, and restart its clip on each frame in which
// the condition holds.
AnimatorLayer& AnimatorLayer::When(Condition condition, std::string to, Names from) {
    transitions_.push_back({"", std::move(condition), std::move(to), std::move(from)});
    return *this;
}

// Setting the current controller again changes nothing, so its states play on. Otherwise the
// playheads go first, since they point into the old controller. Layer 0 starts with weight 1 and
// the others with 0. Rest poses are kept, so nodes return to their original pose and not to one
// from the middle of a clip.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_) return;
    playheads_.clear();
    controller_ = std::move(controller);
    for (const AnimatorLayer& layer : *controller_) playheads_.push_back({&layer, playheads_.empty() ? 1.0f : 0.0f});
}

std::string_view Animator::CurrentState(int layer) const {
    const auto* state = playheads_.at(static_cast<size_t>(layer)).state;
    return state ? std::string_view(state->clip.Name()) : "";
}

void Animator::OnLateUpdate() {
    // Every layer sees this frame's triggers before any is used up.
    std::vector<std::pair<Playhead*, const AnimatorLayer::Transition*>> due;
    for (Playhead& playhead : playheads_) {
        if (!playhead.state) Enter(playhead, playhead.layer->states_.at(0).clip.Name());
        if (const auto* transition = DueTransition(playhead)) due.emplace_back(&playhead, transition);
    }
    for (const auto& [playhead, transition] : due) {
        // Cleared before entering, so that a behaviour can set the same trigger again in
        // OnStateEnter and have it last until the next frame.
        ResetTrigger(transition->trigger);
        Enter(*playhead, transition->to);
    }
    for (Playhead& playhead : playheads_) Advance(playhead);
    Pose();
}

// An unknown name throws before anything has changed. The old behaviour exits while its state is
// still current, and the new one enters once time and marks are back at 0.
void Animator::Enter(Playhead& playhead, const std::string& state) {
    const auto& states = playhead.layer->states_;
    const auto next = std::ranges::find(states, state, [](const auto& entry) { return entry.clip.Name(); });
    if (next == states.end()) throw std::invalid_argument(fmt::format("the animator has no state \"{}\"", state));

    if (playhead.state && playhead.state->behaviour) playhead.state->behaviour->OnStateExit(*this);
    playhead = {playhead.layer, playhead.weight, &*next};
    if (next->behaviour) next->behaviour->OnStateEnter(*this);
}

const AnimatorLayer::Transition* Animator::DueTransition(const Playhead& playhead) const {
    for (const auto& transition : playhead.layer->transitions_) {
        if (!transition.from.empty() && std::ranges::count(transition.from, playhead.state->clip.Name()) == 0) continue;
        if (transition.condition ? transition.condition(*this) : triggers_.contains(transition.trigger)) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Advance(Playhead& playhead) {
    playhead.time += Time::Delta();
    PassMoments(playhead);
    if (playhead.state->behaviour) playhead.state->behaviour->OnStateUpdate(*this);

    // Read only now, because a mark's listener or the behaviour may have changed the state above.
    const Clip& clip = playhead.state->clip;
    if (playhead.time < clip.Length()) return;
    if (clip.Loops() && clip.Length() > 0) {
        // The overshoot is kept: with a length of 0.5, a time of 0.6 becomes 0.1. Marks up to 0.1
        // are passed on the next frame.
        playhead.time = std::fmod(playhead.time, clip.Length());
        playhead.nextMoment = 0;
    } else if (!clip.Next().empty()) {
        Enter(playhead, clip.Next());
    }
}

void Animator::PassMoments(Playhead& playhead) {
    // The clip is looked up anew each time, since a listener may change the state.
    const auto moments = [&]() -> const auto& { return playhead.state->clip.Moments(); };
    while (playhead.nextMoment < moments().size() && moments()[playhead.nextMoment].time <= playhead.time) {
        // The index moves on before the listeners run. If one enters another state, that state's
        // index then stays at 0 and its first mark is not skipped.
        const Clip::Moment& moment = moments()[playhead.nextMoment++];
        // A layer without weight still uses up its marks, so raising the weight later does not
        // release old ones.
        if (playhead.weight <= 0) continue;
        if (moment.action) moment.action(GetNode());
        if (!moment.name.empty()) marked.Raise(moment.name);
    }
}

void Animator::Pose() {
    // Everything goes back to rest first, which frees channels that no current clip animates.
    // Values driven through the channel Other are not restored.
    for (const RestPose& rest : restPoses_) {
        if (!rest.node) continue;
        if (rest.channel == Clip::Channel::Position) rest.node->SetLocalPosition(rest.value);
        if (rest.channel == Clip::Channel::Rotation) rest.node->SetLocalRotation(rest.value.x);
        if (rest.channel == Clip::Channel::Scale) rest.node->SetLocalScale(rest.value);
    }
    for (const Playhead& playhead : playheads_) {
        if (playhead.weight <= 0) continue;
        for (const Clip::Track& track : playhead.state->clip.Tracks()) {
            const ClipTarget& target = track.target;
            Node& node = target.node ? *target.node : target.path.empty() ? GetNode() : *GetNode().Find(target.path);
            // Layers share one rest value, so they replace and do not add up: at a rest of 5,
            // offsets of 1 and then 2 end at 7, not 8.
            track.Apply(node, playhead.time, RestOf(node, track.channel));
        }
    }
}

// Has to run before a channel is first posed, or the animated value would be recorded as the rest.
// Later moves of the node by other code are overwritten by the recorded value.
Vec2 Animator::RestOf(Node& node, Clip::Channel channel) {
    for (const RestPose& rest : restPoses_) {
        if (rest.node == &node && rest.channel == channel) return rest.value;
    }
    const Vec2 value = channel == Clip::Channel::Position   ? node.LocalPosition()
                       : channel == Clip::Channel::Rotation ? Vec2{node.LocalRotation(), 0}
                                                            : node.LocalScale();
    restPoses_.push_back({node, channel, value});
    return value;
}

}  // namespace duskrun
