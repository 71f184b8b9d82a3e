#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/node.h"

namespace duskrun {

class Animator;

/// Code that runs with a state of an animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// One state machine of an animator. A state is a clip and is named after it; the first is where the layer starts, and
/// `Clip::Then` leads on at a clip's end. Of the transitions that apply, the one added first is taken.
class AnimatorLayer {
public:
    using Condition = std::function<bool(const Animator&)>;
    using Names = std::vector<std::string>;

    AnimatorLayer& State(Clip clip, std::shared_ptr<StateBehaviour> behaviour = nullptr);
    /// Uses up the trigger. With no `from` it applies in every state, and may start its own state anew.
    AnimatorLayer& On(std::string trigger, std::string to, Names from = {});
    AnimatorLayer& When(Condition condition, std::string to, Names from);

private:
    friend class Animator;

    struct Entry {
        Clip clip;
        std::shared_ptr<StateBehaviour> behaviour;
    };
    struct Transition {
        std::string trigger;
        Condition condition;
        std::string to;
        Names from;
    };

    std::vector<Entry> states_;
    std::vector<Transition> transitions_;
};

/// The layers of an animator, lowest first.
using AnimatorController = std::vector<AnimatorLayer>;

/// Poses its node and those below it from layered state machines, which parameters and triggers steer. Every layer
/// runs, but only layer 0 and those with a weight above 0 pose and pass their clips' marks; a higher layer's tracks
/// replace a lower one's. Where one clip at a time is enough, `ClipPlayer` is lighter.
class Animator : public Component {
public:
    /// A clip passed one of its marks.
    Event<const std::string&> marked;

    /// A different controller starts afresh, with the parameters kept.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void ResetAllTriggers() { triggers_.clear(); }
    void SetFloat(const std::string& name, float value) { numbers_[name] = value; }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(const std::string& name) const { return numbers_.contains(name) ? numbers_.at(name) : 0; }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }

    // These throw for a layer or a state that the controller does not have.
    void SetLayerWeight(int layer, float weight) { At(layer).weight = weight; }
    float GetLayerWeight(int layer) const { return playheads_.at(static_cast<size_t>(layer)).weight; }
    void Play(const std::string& state, int layer = 0) { Enter(At(layer), state); }
    /// Empty before the first frame.
    std::string_view CurrentState(int layer = 0) const;

private:
    struct Playhead {
        const AnimatorLayer* layer;
        float weight;
        const AnimatorLayer::Entry* state = nullptr;
        float time = 0;
        size_t nextMoment = 0;
    };
    struct RestPose {
        Ref<Node> node;
        Clip::Channel channel;
        Vec2 value;
    };

    void OnLateUpdate() override;

    Playhead& At(int layer) { return playheads_.at(static_cast<size_t>(layer)); }
    void Enter(Playhead& playhead, const std::string& state);
    const AnimatorLayer::Transition* DueTransition(const Playhead& playhead) const;
    void Advance(Playhead& playhead);
    void PassMoments(Playhead& playhead);
    void Pose();
    Vec2 RestOf(Node& node, Clip::Channel channel);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Playhead> playheads_;
    std::set<std::string> triggers_;
    std::map<std::string, float> numbers_;
    std::vector<RestPose> restPoses_;
};

}  // namespace duskrun
